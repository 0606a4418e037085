/*
 * Writes pictures and stereo 16-bit sound into an MP4 or WebM file through FFmpeg. Open picks the
 * encoders from the file's ending and sets up both encoders and their streams. It also sets up a
 * resampler into the audio encoder's format, a queue for its samples, a colour converter unless
 * the video is lossless, and a reusable picture and packet, then opens the file and writes its
 * header. AddPicture converts each picture and numbers it by count; AddSound resamples into the
 * queue and sends whole encoder frames. Finish empties the resampler, the queue and both encoders,
 * then writes the trailer. Parts owns every FFmpeg object.
 */
#include "video/video_encoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/audio_fifo.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <vector>

namespace {

// Fixed, never "as many as there are cores": the same run must encode to the
// same pictures on every machine.
constexpr int kEncoderThreads = 2;
// The audio bit rate in bits a second, used for both AAC and Opus.
constexpr int64_t kAudioBitRate = 128000;
constexpr int kOpusRate = 48000;        // Opus takes no 44100 Hz
constexpr int kKeyPictureSeconds = 10;  // a key picture this often, for seeking
// Constant quality: H.264's rate factor, VP9's quantiser and speed.
constexpr int kH264Quality = 20;
constexpr int kVp9Quality = 32;
constexpr int kVp9Speed = 8;  // its fastest: real-time encoding

// FFmpeg's message for a negative error code, used in the `why` strings.
std::string Error(int code) {
  char text[AV_ERROR_MAX_STRING_SIZE] = {};
  av_strerror(code, text, sizeof text);
  return text;
}

bool EndsWith(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() &&
         text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

struct Codecs {
  const char* video;
  const char* audio;
};

}  // namespace

struct VideoEncoder::Parts {
  AVFormatContext* file = nullptr;
  AVCodecContext* video = nullptr;
  AVCodecContext* audio = nullptr;
  AVStream* videoStream = nullptr;
  AVStream* audioStream = nullptr;
  SwsContext* colours = nullptr;
  SwrContext* resampler = nullptr;
  AVAudioFifo* fifo = nullptr;
  AVFrame* picture = nullptr;
  AVFrame* sound = nullptr;
  AVPacket* packet = nullptr;
  int64_t pictures = 0;
  int64_t samplesOut = 0;  // at the encoder's rate

  // Each free call is given objects that Open may never have made, so a failed or half-done Open
  // is undone the same way; the file is closed only when the format writes one and it was opened.
  ~Parts() {
    if (file && file->pb && !(file->oformat->flags & AVFMT_NOFILE)) avio_closep(&file->pb);
    avformat_free_context(file);
    avcodec_free_context(&video);
    avcodec_free_context(&audio);
    sws_freeContext(colours);
    swr_free(&resampler);
    if (fifo) av_audio_fifo_free(fifo);
    av_frame_free(&picture);
    av_frame_free(&sound);
    av_packet_free(&packet);
  }

  // Every packet the encoder has ready, into the file.
  bool Drain(AVCodecContext* codec, AVStream* stream, std::string& why) {
    for (;;) {
      const int got = avcodec_receive_packet(codec, packet);
      // EAGAIN means the encoder wants more input, and EOF that a flush is complete; both end the
      // loop without an error.
      if (got == AVERROR(EAGAIN) || got == AVERROR_EOF) return true;
      if (got < 0) {
        why = "encoding: " + Error(got);
        return false;
      }
      // Packets come stamped in the encoder's time base; the muxer may have changed the stream's
      // time base in avformat_write_header, so the stamps are converted.
      av_packet_rescale_ts(packet, codec->time_base, stream->time_base);
      packet->stream_index = stream->index;
      const int wrote = av_interleaved_write_frame(file, packet);
      if (wrote < 0) {
        why = "writing: " + Error(wrote);
        return false;
      }
    }
  }

  // A null frame starts the encoder's flush, after which Drain writes everything the encoder held.
  bool Send(AVCodecContext* codec, AVStream* stream, const AVFrame* frame, std::string& why) {
    const int sent = avcodec_send_frame(codec, frame);
    if (sent < 0) {
      why = "encoding: " + Error(sent);
      return false;
    }
    return Drain(codec, stream, why);
  }

  // Whole encoder frames from the queue; the last, short one only at the end.
  bool SendSound(bool last, std::string& why) {
    // A frame_size of 0 means the encoder takes any count, so 1024 is used.
    const int size = audio->frame_size > 0 ? audio->frame_size : 1024;
    // With size 1024 and 2500 samples queued, two frames go now and 452 samples wait for more
    // input or for the last call.
    while (av_audio_fifo_size(fifo) >= size || (last && av_audio_fifo_size(fifo) > 0)) {
      const int n = std::min(size, av_audio_fifo_size(fifo));
      av_frame_unref(sound);
      sound->nb_samples = n;
      sound->format = audio->sample_fmt;
      sound->sample_rate = audio->sample_rate;
      av_channel_layout_copy(&sound->ch_layout, &audio->ch_layout);
      if (av_frame_get_buffer(sound, 0) < 0) {
        why = "out of memory";
        return false;
      }
      av_audio_fifo_read(fifo, reinterpret_cast<void**>(sound->data), n);
      // pts counts samples at the encoder's rate, matching its 1/rate time base.
      sound->pts = samplesOut;
      samplesOut += n;
      if (!Send(audio, audioStream, sound, why)) return false;
    }
    return true;
  }
};

VideoEncoder::VideoEncoder() : parts_(std::make_unique<Parts>()) {}
VideoEncoder::~VideoEncoder() = default;

bool VideoEncoder::Open(const std::string& path, const VideoFormat& format, std::string& why) {
  Parts& p = *parts_;
  // The encoders' own reports would bury the progress bar.
  av_log_set_level(AV_LOG_ERROR);
  const bool webm = EndsWith(path, ".webm");
  // Only the ending picks the container; any other ending is refused before any FFmpeg object is
  // made.
  if (!webm && !EndsWith(path, ".mp4")) {
    why = "the video's name must end in .mp4 or .webm";
    return false;
  }
  if (webm && format.lossless) {
    why = "a lossless video is an MP4";
    return false;
  }
  // WebM takes VP9 and Opus; MP4 takes H.264 in YUV, or libx264rgb when lossless, with AAC.
  const Codecs names = webm ? Codecs{"libvpx-vp9", "libopus"}
                            : Codecs{format.lossless ? "libx264rgb" : "libx264", "aac"};
  const AVCodec* videoCodec = avcodec_find_encoder_by_name(names.video);
  const AVCodec* audioCodec = avcodec_find_encoder_by_name(names.audio);
  if (!videoCodec || !audioCodec) {
    why =
        std::string("this FFmpeg has no ") + (videoCodec ? names.audio : names.video) + " encoder";
    return false;
  }
  if (avformat_alloc_output_context2(&p.file, nullptr, webm ? "webm" : "mp4", path.c_str()) < 0) {
    why = "no muxer for " + path;
    return false;
  }

  // Pictures: one tick of the time base a picture.
  p.video = avcodec_alloc_context3(videoCodec);
  p.video->width = format.width;
  p.video->height = format.height;
  // One tick per picture: with frameMs 20 the time base is 20/1000 seconds and the frame rate is
  // 1000/20 = 50.
  p.video->time_base = {format.frameMs, 1000};
  p.video->framerate = {1000, format.frameMs};
  // Lossless pictures stay in the caller's BGR0 layout and are copied row by row; the others go
  // through the colour converter.
  p.video->pix_fmt = format.lossless ? AV_PIX_FMT_BGR0 : AV_PIX_FMT_YUV420P;
  p.video->thread_count = kEncoderThreads;
  p.video->gop_size = kKeyPictureSeconds * 1000 / format.frameMs;
  if (webm) {
    // Real-time speed; the quality a constant quantiser gives.
    av_opt_set(p.video->priv_data, "deadline", "realtime", 0);
    av_opt_set_int(p.video->priv_data, "cpu-used", kVp9Speed, 0);
    av_opt_set_int(p.video->priv_data, "row-mt", 0, 0);
    av_opt_set_int(p.video->priv_data, "crf", kVp9Quality, 0);
    p.video->bit_rate = 0;
  } else {
    av_opt_set(p.video->priv_data, "preset", "ultrafast", 0);
    // Quantiser 0 is lossless.
    if (format.lossless)
      av_opt_set_int(p.video->priv_data, "qp", 0, 0);
    else
      av_opt_set_int(p.video->priv_data, "crf", kH264Quality, 0);
  }
  // Containers that want the codec headers once, up front, need this flag set before the encoder
  // opens.
  if (p.file->oformat->flags & AVFMT_GLOBALHEADER) p.video->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
  int opened = avcodec_open2(p.video, videoCodec, nullptr);
  if (opened < 0) {
    why = std::string(names.video) + ": " + Error(opened);
    return false;
  }

  p.audio = avcodec_alloc_context3(audioCodec);
  // The MP4 path keeps the game's rate; WebM's Opus runs at 48000, and the resampler converts to
  // it.
  p.audio->sample_rate = webm ? kOpusRate : format.sampleRate;
  // The encoder's first listed sample format, or planar float when it lists none.
  p.audio->sample_fmt = audioCodec->sample_fmts ? audioCodec->sample_fmts[0] : AV_SAMPLE_FMT_FLTP;
  av_channel_layout_default(&p.audio->ch_layout, 2);
  p.audio->bit_rate = kAudioBitRate;
  p.audio->time_base = {1, p.audio->sample_rate};
  p.audio->thread_count = 1;
  // AAC's default search costs more than the pictures' encoding; "fast" sounds alike.
  if (!webm) av_opt_set(p.audio->priv_data, "aac_coder", "fast", 0);
  if (p.file->oformat->flags & AVFMT_GLOBALHEADER) p.audio->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
  opened = avcodec_open2(p.audio, audioCodec, nullptr);
  if (opened < 0) {
    why = std::string(names.audio) + ": " + Error(opened);
    return false;
  }

  // The video stream is made first, so it gets index 0 and the audio gets index 1.
  p.videoStream = avformat_new_stream(p.file, nullptr);
  p.audioStream = avformat_new_stream(p.file, nullptr);
  avcodec_parameters_from_context(p.videoStream->codecpar, p.video);
  avcodec_parameters_from_context(p.audioStream->codecpar, p.audio);
  p.videoStream->time_base = p.video->time_base;
  p.videoStream->avg_frame_rate = p.video->framerate;
  p.audioStream->time_base = p.audio->time_base;

  AVChannelLayout stereo;
  av_channel_layout_default(&stereo, 2);
  // Converts the game's interleaved stereo 16-bit sound at format.sampleRate into the audio
  // encoder's layout, format and rate.
  if (swr_alloc_set_opts2(&p.resampler, &p.audio->ch_layout, p.audio->sample_fmt,
                          p.audio->sample_rate, &stereo, AV_SAMPLE_FMT_S16, format.sampleRate, 0,
                          nullptr) < 0 ||
      swr_init(p.resampler) < 0) {
    why = "cannot convert the sound for the encoder";
    return false;
  }
  // The queue has room for one second at first and grows when a write needs more.
  p.fifo = av_audio_fifo_alloc(p.audio->sample_fmt, 2, p.audio->sample_rate);
  if (!format.lossless)
    p.colours =
        sws_getContext(format.width, format.height, AV_PIX_FMT_BGR0, format.width, format.height,
                       AV_PIX_FMT_YUV420P, SWS_POINT, nullptr, nullptr, nullptr);
  p.picture = av_frame_alloc();
  p.sound = av_frame_alloc();
  p.packet = av_packet_alloc();
  if (!p.fifo || !p.picture || !p.sound || !p.packet || (!format.lossless && !p.colours)) {
    why = "out of memory";
    return false;
  }
  // The picture's buffer is made once and reused for every picture.
  p.picture->format = p.video->pix_fmt;
  p.picture->width = format.width;
  p.picture->height = format.height;
  if (av_frame_get_buffer(p.picture, 0) < 0) {
    why = "out of memory";
    return false;
  }

  if (!(p.file->oformat->flags & AVFMT_NOFILE)) {
    const int made = avio_open(&p.file->pb, path.c_str(), AVIO_FLAG_WRITE);
    if (made < 0) {
      why = "cannot write " + path + ": " + Error(made);
      return false;
    }
  }
  const int header = avformat_write_header(p.file, nullptr);
  if (header < 0) {
    why = "writing: " + Error(header);
    return false;
  }
  return true;
}

bool VideoEncoder::AddPicture(const uint32_t* pixels, int stride, std::string& why) {
  Parts& p = *parts_;
  // The encoder may still hold a reference to the last picture's buffer; this gives the picture a
  // buffer of its own before it is overwritten.
  if (av_frame_make_writable(p.picture) < 0) {
    why = "out of memory";
    return false;
  }
  // stride counts pixels, so with a stride of 480 one row is 1920 bytes.
  const int rowBytes = stride * static_cast<int>(sizeof(uint32_t));
  if (p.colours) {
    const uint8_t* source[1] = {reinterpret_cast<const uint8_t*>(pixels)};
    sws_scale(p.colours, source, &rowBytes, 0, p.video->height, p.picture->data,
              p.picture->linesize);
  } else {
    // Each row copies width * 4 bytes, so when the stride is wider than the picture, the end of
    // each source row is left behind.
    for (int y = 0; y < p.video->height; y++)
      std::copy_n(reinterpret_cast<const uint8_t*>(pixels + static_cast<size_t>(y) * stride),
                  p.video->width * 4,
                  p.picture->data[0] + static_cast<size_t>(y) * p.picture->linesize[0]);
  }
  p.picture->pts = p.pictures++;
  return p.Send(p.video, p.videoStream, p.picture, why);
}

bool VideoEncoder::AddSound(const int16_t* samples, int frames, std::string& why) {
  Parts& p = *parts_;
  // An upper bound on the output for `frames` new samples plus what the resampler still holds; at
  // least 1 is allocated.
  const int room = swr_get_out_samples(p.resampler, frames);
  uint8_t** converted = nullptr;
  if (av_samples_alloc_array_and_samples(&converted, nullptr, 2, room > 0 ? room : 1,
                                         p.audio->sample_fmt, 0) < 0) {
    why = "out of memory";
    return false;
  }
  const uint8_t* in[1] = {reinterpret_cast<const uint8_t*>(samples)};
  // Null input with frames 0, as Finish passes, empties what the resampler holds.
  const int got = swr_convert(p.resampler, converted, room, samples ? in : nullptr, frames);
  if (got > 0) av_audio_fifo_write(p.fifo, reinterpret_cast<void**>(converted), got);
  av_freep(&converted[0]);
  av_freep(&converted);
  if (got < 0) {
    why = "converting the sound: " + Error(got);
    return false;
  }
  return p.SendSound(false, why);
}

bool VideoEncoder::Finish(std::string& why) {
  Parts& p = *parts_;
  // What the resampler still holds, then every encoder emptied.
  if (!AddSound(nullptr, 0, why) || !p.SendSound(true, why)) return false;
  if (!p.Send(p.video, p.videoStream, nullptr, why) ||
      !p.Send(p.audio, p.audioStream, nullptr, why))
    return false;
  const int trailer = av_write_trailer(p.file);
  if (trailer < 0) {
    why = "writing: " + Error(trailer);
    return false;
  }
  if (!(p.file->oformat->flags & AVFMT_NOFILE)) avio_closep(&p.file->pb);
  return true;
}
