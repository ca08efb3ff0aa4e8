// The bare SDL program the start benchmark measures the game against: SDL's video started, a
// renderer made as the game makes it (headless: software on a surface; else a window), one
// frame cleared (and, given a PNG, that picture drawn) and presented, one line printed, done.
#include <SDL.h>
#include <png.h>

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// The picture as RGBA bytes through libpng, as the game reads its sprites; empty when unreadable.
std::vector<unsigned char> LoadPicture(const char* path, int& width, int& height) {
  png_image png;
  std::memset(&png, 0, sizeof png);
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&png, path)) return {};
  png.format = PNG_FORMAT_RGBA;
  std::vector<unsigned char> bytes(PNG_IMAGE_SIZE(png));
  if (!png_image_finish_read(&png, nullptr, bytes.data(), 0, nullptr)) return {};
  width = static_cast<int>(png.width);
  height = static_cast<int>(png.height);
  return bytes;
}

}  // namespace

int main(int argc, char** argv) {
  const bool headless = argc > 1 && std::strcmp(argv[1], "--headless") == 0;
  const char* picture = argc > 2 ? argv[2] : nullptr;
  if (headless) SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* window = nullptr;
  SDL_Surface* target = nullptr;
  SDL_Renderer* renderer = nullptr;
  if (headless) {
    target = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer = target ? SDL_CreateSoftwareRenderer(target) : nullptr;
  } else {
    window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960, SDL_WINDOW_RESIZABLE);
    renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC) : nullptr;
  }
  if (!renderer) return 1;
  SDL_SetRenderDrawColor(renderer, 20, 30, 60, 255);
  SDL_RenderClear(renderer);
  if (picture) {
    int w = 0, h = 0;
    std::vector<unsigned char> bytes = LoadPicture(picture, w, h);
    SDL_Surface* pixels =
        bytes.empty() ? nullptr
                      : SDL_CreateRGBSurfaceWithFormatFrom(bytes.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_Texture* texture = pixels ? SDL_CreateTextureFromSurface(renderer, pixels) : nullptr;
    if (!texture) return 1;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    const SDL_Rect where{70, 300, w / 2, h / 2};
    SDL_RenderCopy(renderer, texture, nullptr, &where);
    SDL_DestroyTexture(texture);
    SDL_FreeSurface(pixels);
  }
  SDL_RenderPresent(renderer);
  std::puts("presented");
  std::fflush(stdout);
  SDL_DestroyRenderer(renderer);
  if (target) SDL_FreeSurface(target);
  if (window) SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
