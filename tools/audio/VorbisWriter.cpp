// The usual libvorbis encode loop: analysis blocks in, Ogg pages out. The stream serial
// number is fixed so the same sound always encodes to the same bytes.
#include "audio/VorbisWriter.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <fstream>

namespace tools {
namespace {

// Feeds the buffer's left and right samples to libvorbis in blocks and writes the Ogg pages that
// come back, after three header packets. The encoder objects are set up in the order info,
// comment, dsp, block, stream and cleared in reverse, because the later ones lean on the earlier.
// The main loop stops when a page marked as the last has been written, not when the samples run
// out.
constexpr int kSerial = 0x0c711e;
constexpr size_t kBlock = 1024;

void WritePage(std::ofstream& out, const ogg_page& page) {
  out.write(reinterpret_cast<const char*>(page.header), page.header_len);
  out.write(reinterpret_cast<const char*>(page.body), page.body_len);
}

}  // namespace

bool WriteVorbis(const AudioBuffer& buffer, const std::string& path, float quality, std::string& error) {
  vorbis_info info;
  vorbis_info_init(&info);
  if (vorbis_encode_init_vbr(&info, 2, kSampleRate, quality) != 0) {
    // The info struct has to be cleared even when the encoder refuses its settings.
    vorbis_info_clear(&info);
    error = "libvorbis refused the encoder settings";
    return false;
  }
  vorbis_comment comment;
  vorbis_comment_init(&comment);
  vorbis_comment_add_tag(&comment, "TITLE", "Octile");
  vorbis_dsp_state dsp;
  vorbis_block block;
  vorbis_analysis_init(&dsp, &info);
  vorbis_block_init(&dsp, &block);
  ogg_stream_state stream;
  ogg_stream_init(&stream, kSerial);

  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  ogg_packet header, headerComment, headerCode;
  vorbis_analysis_headerout(&dsp, &comment, &header, &headerComment, &headerCode);
  ogg_stream_packetin(&stream, &header);
  ogg_stream_packetin(&stream, &headerComment);
  ogg_stream_packetin(&stream, &headerCode);
  // Flushing, unlike pageout, forces out part-filled pages, so the audio starts on a fresh page as
  // Ogg Vorbis requires.
  ogg_page page;
  while (ogg_stream_flush(&stream, &page) != 0) WritePage(out, page);

  size_t frame = 0;
  bool ended = false;
  while (!ended) {
    // 2500 frames go in as 1024, 1024 and 452; the next count is 0, which tells the encoder to
    // finish.
    const size_t count = std::min(kBlock, buffer.Frames() - frame);
    if (count == 0) {
      vorbis_analysis_wrote(&dsp, 0);  // end of stream
    } else {
      float** channels = vorbis_analysis_buffer(&dsp, static_cast<int>(count));
      for (size_t i = 0; i < count; ++i) {
        channels[0][i] = buffer.Left(frame + i);
        channels[1][i] = buffer.Right(frame + i);
      }
      vorbis_analysis_wrote(&dsp, static_cast<int>(count));
      frame += count;
    }
    // A submitted block may yield no packet or several, since the encoder holds samples back to
    // overlap its windows.
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
      vorbis_analysis(&block, nullptr);
      vorbis_bitrate_addblock(&block);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&dsp, &packet) == 1) {
        ogg_stream_packetin(&stream, &packet);
        while (ogg_stream_pageout(&stream, &page) != 0) {
          WritePage(out, page);
          if (ogg_page_eos(&page)) ended = true;
        }
      }
    }
  }

  ogg_stream_clear(&stream);
  vorbis_block_clear(&block);
  vorbis_dsp_clear(&dsp);
  vorbis_comment_clear(&comment);
  vorbis_info_clear(&info);
  // A failed open or earlier write sticks in the stream's state, so one test here catches either.
  if (!out) {
    error = "cannot write '" + path + "'";
    return false;
  }
  return true;
}

}  // namespace tools
