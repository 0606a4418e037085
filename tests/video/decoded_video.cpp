/*
 * Decodes a whole media file with the FFmpeg libraries into a DecodedVideo. DecodeVideo opens the
 * container, takes the best picture stream and the best sound stream, and opens a decoder for
 * each. It then reads every packet, passes it to the matching decoder, and drains the decoded
 * frames through Reader::Receive. Each picture adds an FNV-1a hash, and only picture number `keep`
 * is also converted to pixels. Sound is resampled to interleaved stereo 16-bit at the source rate
 * and appended. A null packet to each decoder at the end flushes the frames they still hold.
 * Reader owns every context and frees them on each return path.
 */
#include "decoded_video.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libavutil/pixdesc.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

namespace {

uint64_t Fnv(uint64_t hash, const uint8_t* bytes, size_t size) {
  // One FNV-1a step per byte: XOR, then multiply by the 64-bit FNV prime.
  for (size_t i = 0; i < size; i++) hash = (hash ^ bytes[i]) * 0x100000001b3ull;
  return hash;
}

uint64_t HashPicture(const AVFrame* frame) {
  uint64_t hash = 0xcbf29ce484222325ull;
  const AVPixFmtDescriptor* format = av_pix_fmt_desc_get(static_cast<AVPixelFormat>(frame->format));
  for (int plane = 0; plane < AV_NUM_DATA_POINTERS && frame->data[plane]; plane++) {
    const bool chroma = plane == 1 || plane == 2;
    // Chroma planes have fewer rows. For example, in 4:2:0 a height of 481 gives ceil(481 / 2) =
    // 241 rows.
    const int rows = chroma ? AV_CEIL_RSHIFT(frame->height, format->log2_chroma_h) : frame->height;
    // Only the picture's bytes in each row are hashed, not the linesize padding past them, so the
    // hash depends on the picture alone.
    const int bytes =
        av_image_get_linesize(static_cast<AVPixelFormat>(frame->format), frame->width, plane);
    for (int y = 0; y < rows; y++)
      hash = Fnv(hash, frame->data[plane] + y * frame->linesize[plane], bytes);
  }
  return hash;
}

struct Reader {
  AVFormatContext* file = nullptr;
  AVCodecContext* video = nullptr;
  AVCodecContext* audio = nullptr;
  SwrContext* resampler = nullptr;
  AVFrame* frame = av_frame_alloc();
  AVPacket* packet = av_packet_alloc();
  int videoIndex = -1, audioIndex = -1;

  ~Reader() {
    avcodec_free_context(&video);
    avcodec_free_context(&audio);
    swr_free(&resampler);
    av_frame_free(&frame);
    av_packet_free(&packet);
    avformat_close_input(&file);
  }

  AVCodecContext* OpenStream(int index) {
    const AVCodecParameters* parameters = file->streams[index]->codecpar;
    const AVCodec* codec = avcodec_find_decoder(parameters->codec_id);
    AVCodecContext* context = avcodec_alloc_context3(codec);
    avcodec_parameters_to_context(context, parameters);
    context->thread_count = 1;
    // On failure the context is freed and set to null, which DecodeVideo checks.
    if (avcodec_open2(context, codec, nullptr) < 0) avcodec_free_context(&context);
    return context;
  }

  void TakePicture(int64_t keep, DecodedVideo& out) {
    out.pictureHashes.push_back(HashPicture(frame));
    // The index is compared before the increment, so keep 0 keeps the first picture; a keep never
    // reached leaves `kept` untouched.
    if (out.pictures++ != keep) return;
    out.kept.assign(static_cast<size_t>(frame->width) * frame->height, 0);
    SwsContext* colours = sws_getContext(
        frame->width, frame->height, static_cast<AVPixelFormat>(frame->format), frame->width,
        frame->height, AV_PIX_FMT_BGR0, SWS_POINT, nullptr, nullptr, nullptr);
    uint8_t* planes[1] = {reinterpret_cast<uint8_t*>(out.kept.data())};
    const int stride[1] = {frame->width * 4};
    sws_scale(colours, frame->data, frame->linesize, 0, frame->height, planes, stride);
    sws_freeContext(colours);
    // Clears the fourth byte of each BGR0 pixel so that only the three colour bytes remain.
    for (uint32_t& pixel : out.kept) pixel &= 0xFFFFFF;
  }

  void TakeSound(DecodedVideo& out) {
    // The resampler is built once, from the first sound frame's layout, format and rate; later
    // frames go through it as they are.
    if (!resampler) {
      AVChannelLayout stereo;
      av_channel_layout_default(&stereo, 2);
      swr_alloc_set_opts2(&resampler, &stereo, AV_SAMPLE_FMT_S16, frame->sample_rate,
                          &frame->ch_layout, static_cast<AVSampleFormat>(frame->format),
                          frame->sample_rate, 0, nullptr);
      swr_init(resampler);
    }
    const size_t at = out.sound.size();
    // Room for nb_samples stereo pairs; the vector is then cut back to what swr_convert actually
    // wrote, or to nothing on an error.
    out.sound.resize(at + static_cast<size_t>(frame->nb_samples) * 2);
    uint8_t* planes[1] = {reinterpret_cast<uint8_t*>(out.sound.data() + at)};
    const int got =
        swr_convert(resampler, planes, frame->nb_samples,
                    const_cast<const uint8_t**>(frame->extended_data), frame->nb_samples);
    out.sound.resize(at + static_cast<size_t>(got > 0 ? got : 0) * 2);
  }

  // Every frame the decoder has ready.
  void Receive(AVCodecContext* codec, int64_t keep, DecodedVideo& out) {
    // Loops until the decoder has no frame ready; unref lets the same frame be filled again.
    while (avcodec_receive_frame(codec, frame) == 0) {
      if (codec == video)
        TakePicture(keep, out);
      else
        TakeSound(out);
      av_frame_unref(frame);
    }
  }
};

}  // namespace

bool DecodeVideo(const std::string& path, int64_t keep, DecodedVideo& out, std::string& why) {
  // Opus's decoder remarks on the encoder's priming; nothing is wrong.
  av_log_set_level(AV_LOG_ERROR);
  Reader r;
  if (avformat_open_input(&r.file, path.c_str(), nullptr, nullptr) < 0 ||
      avformat_find_stream_info(r.file, nullptr) < 0) {
    why = "cannot read " + path;
    return false;
  }
  r.videoIndex = av_find_best_stream(r.file, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
  r.audioIndex = av_find_best_stream(r.file, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
  if (r.videoIndex < 0 || r.audioIndex < 0) {
    why = "the file lacks a picture or a sound stream";
    return false;
  }
  r.video = r.OpenStream(r.videoIndex);
  r.audio = r.OpenStream(r.audioIndex);
  if (!r.video || !r.audio) {
    why = "no decoder for a stream";
    return false;
  }
  out.videoCodec = avcodec_get_name(r.video->codec_id);
  out.audioCodec = avcodec_get_name(r.audio->codec_id);
  out.width = r.video->width;
  out.height = r.video->height;
  out.sampleRate = r.audio->sample_rate;
  while (av_read_frame(r.file, r.packet) >= 0) {
    AVCodecContext* codec = r.packet->stream_index == r.videoIndex   ? r.video
                            : r.packet->stream_index == r.audioIndex ? r.audio
                                                                     : nullptr;
    // Packets of other streams are skipped; every packet is unreferenced so that the same packet
    // can be reused.
    if (codec && avcodec_send_packet(codec, r.packet) == 0) r.Receive(codec, keep, out);
    av_packet_unref(r.packet);
  }
  for (AVCodecContext* codec : {r.video, r.audio}) {
    // The null packet drains the frames each decoder is still holding.
    avcodec_send_packet(codec, nullptr);
    r.Receive(codec, keep, out);
  }
  return true;
}
