/*
 * Encodes float signals to sound files, Ogg Vorbis from mono and MP3 from stereo. Both writers
 * feed the encoder in chunks, clamp each sample, and send the output through OutputFile, whose
 * commit must come last because only then does the file get its final name. Failures are thrown as
 * std::runtime_error.
 */
#include "Encoders.h"

#include <lame/lame.h>
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <vector>

namespace soundgen {
namespace {

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// Writes to a temporary name and renames at the end, so a failed build never leaves a half file.
class OutputFile {
public:
    explicit OutputFile(std::string path) : path_(std::move(path)), temporary_(path_ + ".part") {
        std::filesystem::create_directories(std::filesystem::path(path_).parent_path());
        file_.reset(std::fopen(temporary_.c_str(), "wb"));
        if (!file_)
            throw std::runtime_error("cannot write " + temporary_);
    }
    void write(const void* data, size_t size) {
        // A size of zero is accepted and writes nothing, which matters because an encoder may
        // return no bytes for a chunk.
        if (size && std::fwrite(data, 1, size, file_.get()) != size)
            throw std::runtime_error("cannot write " + temporary_);
    }
    // Later writes replace bytes in place, and what follows them in the file is kept.
    void rewindTo(long offset) { std::fseek(file_.get(), offset, SEEK_SET); }
    void commit() {
        // Flushing first brings out a write error, such as a full disk, while the final name is
        // still untouched. The file is then closed before the rename, as some platforms refuse to
        // rename an open file.
        if (std::fflush(file_.get()) != 0)
            throw std::runtime_error("cannot write " + temporary_);
        file_.reset();
        std::filesystem::rename(temporary_, path_);
    }

private:
    // The order matters: members are initialised as declared, and temporary_ is built from path_.
    std::string path_, temporary_;
    File file_;
};

// Both encoders take full scale as -1 to 1, so a sample of 1.3 becomes 1.
float clampSample(float s) {
    return std::clamp(s, -1.0f, 1.0f);
}

// Without flush, only pages that libogg considers full enough are written; with it, whatever is
// pending goes out, even as a short page.
void writePages(ogg_stream_state& stream, OutputFile& out, bool flush) {
    ogg_page page;
    while (flush ? ogg_stream_flush(&stream, &page) : ogg_stream_pageout(&stream, &page)) {
        out.write(page.header, page.header_len);
        out.write(page.body, page.body_len);
    }
}

} // namespace

void writeOggVorbis(const std::string& path, const Signal& mono, float quality) {
    OutputFile out(path);
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, 1, kSampleRate, quality) != 0)
        throw std::runtime_error("vorbis setup failed");
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_comment_add_tag(&comment, "ENCODER", "selvarine soundgen");
    vorbis_dsp_state dsp;
    vorbis_block block;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    // A fixed serial number keeps the files identical from build to build.
    ogg_stream_init(&stream, 0x5e1a);

    ogg_packet header, commentHeader, codeHeader;
    vorbis_analysis_headerout(&dsp, &comment, &header, &commentHeader, &codeHeader);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &commentHeader);
    ogg_stream_packetin(&stream, &codeHeader);
    // Vorbis requires audio to start on a fresh page, so the three header packets are flushed out
    // before any sound is encoded.
    writePages(stream, out, true);

    constexpr size_t kChunk = 4096;
    // The loop makes one extra pass with n = 0 to tell the encoder that the sound is over: 10000
    // samples go in as 4096, 4096, 1808 and 0. That last pass also drains the remaining blocks
    // before the loop ends.
    for (size_t done = 0;;) {
        size_t n = std::min(kChunk, mono.size() - done);
        if (n > 0) {
            float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(n));
            for (size_t i = 0; i < n; ++i)
                buffer[0][i] = clampSample(mono[done + i]);
        }
        vorbis_analysis_wrote(&dsp, static_cast<int>(n)); // 0 marks the end of the stream
        done += n;
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            // No packet is requested here, because the bitrate manager takes the block and hands
            // out the packets below.
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
                ogg_stream_packetin(&stream, &packet);
                writePages(stream, out, false);
            }
        }
        if (n == 0)
            break;
    }
    writePages(stream, out, true);
    // Cleared in reverse order of set-up: the block and the encoder state refer to info, so info
    // goes last.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    out.commit();
}

void writeMp3(const std::string& path, const Stereo& stereo, int vbrQuality) {
    OutputFile out(path);
    // The deleter closes the encoder on every way out, including the exceptions below.
    std::unique_ptr<lame_global_flags, int (*)(lame_global_flags*)> lame(lame_init(), lame_close);
    if (!lame)
        throw std::runtime_error("lame setup failed");
    lame_set_num_channels(lame.get(), 2);
    lame_set_in_samplerate(lame.get(), kSampleRate);
    // Setting the output rate as well keeps LAME from choosing a lower one and resampling the
    // music.
    lame_set_out_samplerate(lame.get(), kSampleRate);
    lame_set_VBR(lame.get(), vbr_default);
    lame_set_VBR_quality(lame.get(), static_cast<float>(vbrQuality));
    lame_set_quality(lame.get(), 2);
    // The info frame carries the delay and padding that gapless decoders remove.
    lame_set_bWriteVbrTag(lame.get(), 1);
    if (lame_init_params(lame.get()) < 0)
        throw std::runtime_error("lame parameters rejected");

    constexpr int kChunk = 8192;
    // LAME's stated worst case is 1.25 times the samples plus 7200 bytes, here 10240 + 7200 =
    // 17440. The final flush reuses this buffer.
    std::vector<unsigned char> encoded(kChunk * 5 / 4 + 7200);
    std::vector<float> left(kChunk), right(kChunk);
    for (size_t done = 0; done < stereo.size(); done += kChunk) {
        // The last chunk may be shorter: 20000 samples go in as 8192, 8192 and 3616, and older
        // values beyond n are not passed on.
        int n = static_cast<int>(std::min<size_t>(kChunk, stereo.size() - done));
        for (int i = 0; i < n; ++i) {
            left[i] = clampSample(stereo.left[done + i]);
            right[i] = clampSample(stereo.right[done + i]);
        }
        int bytes = lame_encode_buffer_ieee_float(lame.get(), left.data(), right.data(), n, encoded.data(),
                                                  static_cast<int>(encoded.size()));
        if (bytes < 0)
            throw std::runtime_error("mp3 encoding failed");
        out.write(encoded.data(), static_cast<size_t>(bytes));
    }
    // LAME holds samples back between calls, so the end of the music only comes out with this
    // flush.
    int bytes = lame_encode_flush(lame.get(), encoded.data(), static_cast<int>(encoded.size()));
    if (bytes < 0)
        throw std::runtime_error("mp3 encoding failed");
    out.write(encoded.data(), static_cast<size_t>(bytes));

    // The first frame written was a placeholder for the info frame; now it can be filled in.
    std::vector<unsigned char> tag(8192);
    size_t tagSize = lame_get_lametag_frame(lame.get(), tag.data(), tag.size());
    // LAME returns 0 when there is no info frame, and the size it needs when the buffer is too
    // small; neither case may overwrite the start of the file.
    if (tagSize > 0 && tagSize <= tag.size()) {
        out.rewindTo(0);
        out.write(tag.data(), tagSize);
    }
    out.commit();
}

} // namespace soundgen
