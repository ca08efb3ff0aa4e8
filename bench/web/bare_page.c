/* The bare SDL page the web benchmark measures the game against: SDL's video, a renderer as the
 * game makes one, and every animation frame a board's worth of sprites (one texture made in
 * code, so the page loads nothing but itself) drawn and presented. */
#include <SDL.h>
#include <emscripten.h>

enum { kCells = 8, kSprite = 64 };

static SDL_Renderer* renderer;
static SDL_Texture* sprite;
static int frame;

/* A rounded, shaded square, the shape of a block. */
static SDL_Texture* MakeSprite(void) {
  SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormat(0, kSprite, kSprite, 32, SDL_PIXELFORMAT_RGBA32);
  if (!pixels) return NULL;
  for (int y = 0; y < kSprite; ++y) {
    Uint32* row = (Uint32*)((Uint8*)pixels->pixels + y * pixels->pitch);
    for (int x = 0; x < kSprite; ++x) {
      const int edge = SDL_min(SDL_min(x, y), SDL_min(kSprite - 1 - x, kSprite - 1 - y));
      const Uint8 shade = (Uint8)(140 + SDL_min(edge, 8) * 14);
      row[x] = edge == 0 ? 0 : SDL_MapRGBA(pixels->format, shade, shade, shade, 255);
    }
  }
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, pixels);
  SDL_FreeSurface(pixels);
  if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  return texture;
}

static void Frame(void) {
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(renderer, &width, &height);
  const int cell = SDL_min(width, height * 2 / 3) / (kCells + 1);
  const int left = (width - cell * kCells) / 2;
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
  }
  SDL_SetRenderDrawColor(renderer, 20, 30, 60, 255);
  SDL_RenderClear(renderer);
  for (int r = 0; r < kCells; ++r) {
    for (int c = 0; c < kCells; ++c) {
      const int lit = (r * kCells + c + frame / 6) % 7;
      SDL_SetTextureColorMod(sprite, (Uint8)(80 + lit * 25), (Uint8)(200 - lit * 20), 220);
      const SDL_Rect where = {left + c * cell, cell + r * cell, cell - 2, cell - 2};
      SDL_RenderCopy(renderer, sprite, NULL, &where);
    }
  }
  /* A rack of three pieces below the board, one of them moving as a dragged piece would. */
  for (int piece = 0; piece < 3; ++piece) {
    const int sway = piece == 1 ? (frame % 120) - 60 : 0;
    for (int k = 0; k < 4; ++k) {
      const SDL_Rect where = {left + piece * 3 * cell + k % 2 * cell / 2 + sway, cell * (kCells + 2) + k / 2 * cell / 2,
                              cell / 2 - 1, cell / 2 - 1};
      SDL_RenderCopy(renderer, sprite, NULL, &where);
    }
  }
  SDL_RenderPresent(renderer);
  ++frame;
}

int main(void) {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 540, 960,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : NULL;
  sprite = renderer ? MakeSprite() : NULL;
  if (!sprite) {
    SDL_Log("bare page: %s", SDL_GetError());
    return 1;
  }
  emscripten_set_main_loop(Frame, 0, 1);
  return 0;
}
