#include "platform/audio/MixerAudio.h"

#include "platform/Report.h"
#include "platform/audio/SampleCache.h"
#include "platform/audio/WaveFile.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <fstream>
#include <map>
#include <mutex>
#include <thread>

namespace platform {

namespace {

// The guide's media are 22050 Hz; SDL converts for a device that runs at another rate.
constexpr int kRate = 22050;
constexpr int kChannels = 2;
constexpr int kBufferFrames = 512;
// Converted samples kept for files no sound plays now: room for the music and a few more.
constexpr std::size_t kIdleCacheBytes = 8u << 20;
constexpr std::size_t kReadPiece = 64u << 10;

using Samples = SampleCache::Samples;
using SteadyClock = std::chrono::steady_clock;

struct ChunkFree {
    void operator()(Mix_Chunk* c) const { Mix_FreeChunk(c); }
};
using ChunkPtr = std::unique_ptr<Mix_Chunk, ChunkFree>;

struct StreamFree {
    void operator()(SDL_AudioStream* s) const { SDL_FreeAudioStream(s); }
};
using StreamPtr = std::unique_ptr<SDL_AudioStream, StreamFree>;

struct WavFree {
    void operator()(Uint8* p) const { SDL_FreeWAV(p); }
};

struct OutputFormat {
    int rate = kRate;
    SDL_AudioFormat format = AUDIO_S16SYS;
    int channels = kChannels;
    int frameBytes() const { return channels * static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8); }
};

// The sample format of a plain PCM or float wave, 0 for anything SDL must decode.
SDL_AudioFormat plainFormat(const WaveInfo& w) {
    if (w.blockAlign != w.channels * w.bitsPerSample / 8) return 0;
    if (w.formatTag == 1 && w.bitsPerSample == 8) return AUDIO_U8;
    if (w.formatTag == 1 && w.bitsPerSample == 16) return AUDIO_S16LSB;
    if (w.formatTag == 1 && w.bitsPerSample == 32) return AUDIO_S32LSB;
    if (w.formatTag == 3 && w.bitsPerSample == 32) return AUDIO_F32LSB;
    return 0;
}

// Converts interleaved samples to the output format piece by piece into one buffer sized
// for the whole sound, so that no full copy is made on the way. SDL's resampler holds back
// the last few hundred frames even when flushed: silence pushes them out, and the output is
// cut to the length of the input.
class Converter {
public:
    Converter(SDL_AudioFormat from, int channels, int rate, const OutputFormat& to, std::uint64_t inBytes)
        : stream_(SDL_NewAudioStream(from, static_cast<Uint8>(channels), rate, to.format,
                                     static_cast<Uint8>(to.channels), to.rate)),
          out_(std::make_shared<Samples>()),
          inFrame_(channels * static_cast<int>(SDL_AUDIO_BITSIZE(from) / 8)),
          silence_(from == AUDIO_U8 ? 0x80 : 0), fromRate_(rate), to_(to) {
        if (!stream_ || inFrame_ <= 0 || rate <= 0) {
            stream_.reset();
            return;
        }
        const auto frames =
            static_cast<std::size_t>(outFrames(inBytes / static_cast<std::uint64_t>(inFrame_) + kPadFrames));
        out_->reserve((frames + 64) * static_cast<std::size_t>(to.frameBytes()));
    }

    bool ok() const { return stream_ != nullptr; }

    // In pieces, each taken out before the next goes in, so the stream never holds much.
    bool put(const void* data, std::size_t bytes) {
        if (!stream_) return false;
        inBytes_ += bytes;
        const auto* p = static_cast<const std::uint8_t*>(data);
        for (std::size_t at = 0; at < bytes; at += kReadPiece) {
            const auto n = static_cast<int>(std::min(kReadPiece, bytes - at));
            if (SDL_AudioStreamPut(stream_.get(), p + at, n) != 0 || !drain()) return false;
        }
        return true;
    }

    std::shared_ptr<const Samples> finish() {
        if (!stream_) return nullptr;
        const std::vector<std::uint8_t> pad(static_cast<std::size_t>(kPadFrames * inFrame_), silence_);
        if (SDL_AudioStreamPut(stream_.get(), pad.data(), static_cast<int>(pad.size())) != 0) return nullptr;
        if (SDL_AudioStreamFlush(stream_.get()) != 0 || !drain()) return nullptr;
        const auto frames = outFrames(inBytes_ / static_cast<std::uint64_t>(inFrame_));
        out_->resize(std::min(out_->size(),
                              static_cast<std::size_t>(frames) * static_cast<std::size_t>(to_.frameBytes())));
        return std::move(out_);
    }

private:
    static constexpr int kPadFrames = 1024;

    std::uint64_t outFrames(std::uint64_t inFrames) const {
        return inFrames * static_cast<std::uint64_t>(to_.rate) / static_cast<std::uint64_t>(fromRate_);
    }

    bool drain() {
        const int available = SDL_AudioStreamAvailable(stream_.get());
        if (available <= 0) return true;
        const std::size_t at = out_->size();
        out_->resize(at + static_cast<std::size_t>(available));
        const int got = SDL_AudioStreamGet(stream_.get(), out_->data() + at, available);
        if (got < 0) return false;
        out_->resize(at + static_cast<std::size_t>(got));
        return true;
    }

    StreamPtr stream_;
    std::shared_ptr<Samples> out_;
    int inFrame_;
    std::uint8_t silence_;
    int fromRate_;
    OutputFormat to_;
    std::uint64_t inBytes_ = 0;
};

std::shared_ptr<const Samples> fail(std::string* error, std::string why) {
    if (error) *error = std::move(why);
    return nullptr;
}

// A PCM wave's sample data in the output format, read straight into place when the file
// already has that format.
std::shared_ptr<const Samples> readPlainWave(const std::filesystem::path& file, const WaveInfo& w,
                                             SDL_AudioFormat format, const OutputFormat& out,
                                             std::string* error) {
    std::ifstream in(file, std::ios::binary);
    in.seekg(static_cast<std::streamoff>(w.dataOffset));
    if (!in) return fail(error, "cannot read the file");
    if (format == out.format && w.channels == out.channels && w.rate == out.rate) {
        auto samples = std::make_shared<Samples>(static_cast<std::size_t>(w.dataBytes));
        if (!in.read(reinterpret_cast<char*>(samples->data()), static_cast<std::streamsize>(samples->size())))
            return fail(error, "cannot read the sound data");
        return samples;
    }
    Converter convert(format, w.channels, w.rate, out, w.dataBytes);
    if (!convert.ok()) return fail(error, SDL_GetError());
    std::vector<char> piece(kReadPiece);
    std::uint64_t left = w.dataBytes;
    while (left > 0) {
        const auto n = static_cast<std::size_t>(std::min<std::uint64_t>(left, piece.size()));
        if (!in.read(piece.data(), static_cast<std::streamsize>(n)))
            return fail(error, "cannot read the sound data");
        if (!convert.put(piece.data(), n)) return fail(error, SDL_GetError());
        left -= n;
    }
    auto samples = convert.finish();
    return samples ? samples : fail(error, SDL_GetError());
}

// Any other wave SDL can decode (ADPCM and the like).
std::shared_ptr<const Samples> decodeWave(const std::filesystem::path& file, const OutputFormat& out,
                                          std::string* error) {
    SDL_AudioSpec spec{};
    Uint8* raw = nullptr;
    Uint32 bytes = 0;
    if (!SDL_LoadWAV_RW(SDL_RWFromFile(file.string().c_str(), "rb"), 1, &spec, &raw, &bytes))
        return fail(error, SDL_GetError());
    std::unique_ptr<Uint8, WavFree> owned(raw);
    Converter convert(spec.format, spec.channels, spec.freq, out, bytes);
    if (!convert.ok() || !convert.put(raw, bytes)) return fail(error, SDL_GetError());
    auto samples = convert.finish();
    return samples ? samples : fail(error, SDL_GetError());
}

bool openMixer(std::string& why) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        why = SDL_GetError();
        return false;
    }
    // No format change allowed: SDL converts for the device, so the sounds are loaded once in
    // the one format the mixer gets.
    if (Mix_OpenAudioDevice(kRate, AUDIO_S16SYS, kChannels, kBufferFrames, nullptr, 0) != 0) {
        why = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

// SDL_mixer keeps its device's id to itself; it is the one audio device this process opens.
SDL_AudioDeviceID mixerDevice() {
    for (SDL_AudioDeviceID id = 2; id < 64; ++id)
        if (SDL_GetAudioDeviceStatus(id) != SDL_AUDIO_STOPPED) return id;
    return 0;
}

// What the audio thread has mixed, for the heard clock and for pausing an idle device.
struct Tally {
    std::mutex m;
    std::condition_variable idle;
    int rate = kRate;
    int frameBytes = 4;
    long long mixedFrames = 0;
    int lastFrames = 0; // the last mix, still (partly) in the device's buffer
    SteadyClock::time_point lastMixAt{};
    bool soundInMix = false; // a sound was mixed into the buffer under way
    bool running = true;     // the device is not paused
    bool wentIdle = false;
    bool quit = false;

    // Device frames heard: mixed less what the device still holds, drained at its pace.
    long long heardFrames() const {
        const auto ns =
            std::chrono::duration_cast<std::chrono::nanoseconds>(SteadyClock::now() - lastMixAt).count();
        const long long drained = static_cast<long long>(static_cast<double>(ns) * rate / 1e9);
        return mixedFrames - std::max<long long>(0, lastFrames - drained);
    }
};

void SDLCALL afterMix(void* udata, Uint8*, int len) {
    auto* t = static_cast<Tally*>(udata);
    bool notify = false;
    {
        std::lock_guard lock(t->m);
        t->lastFrames = len / t->frameBytes;
        t->mixedFrames += t->lastFrames;
        t->lastMixAt = SteadyClock::now();
        notify = t->running && !t->soundInMix && !t->wentIdle;
        t->wentIdle = t->wentIdle || notify;
        t->soundInMix = false;
    }
    if (notify) t->idle.notify_one();
}

} // namespace

struct MixerAudio::Impl {
    struct Sound {
        std::shared_ptr<const Samples> samples; // none without a mixer
        ChunkPtr view;                          // the samples from the play's start
        int channel = -1;
        Millis length = 0;
        bool started = false;
        Millis rest = 0; // the position while not playing
        long long startByte = 0;
        Tally* tally = nullptr;
        // Under tally->m, written on the audio thread: bytes mixed since the play began,
        // and the device frame its first byte went to.
        long long taken = 0;
        long long firstFrame = -1;
        // Without a mixer: the time the play began, on the steady clock.
        Millis startedAt = 0;
    };

    // Counts the bytes the mixer takes from a channel; runs on the audio thread.
    static void SDLCALL countBytes(int, void*, int len, void* udata) {
        auto* s = static_cast<Sound*>(udata);
        std::lock_guard lock(s->tally->m);
        if (s->firstFrame < 0) s->firstFrame = s->tally->mixedFrames;
        s->taken += len;
        s->tally->soundInMix = true;
    }

    Report* report = nullptr;
    bool open = false;
    bool dummy = false;
    OutputFormat out;
    long long bytesPerSecond = 0;
    std::vector<bool> channelInUse;
    std::map<SoundId, std::unique_ptr<Sound>> sounds;
    SoundId next = 1;
    RealClock clock;
    SampleCache cache{kIdleCacheBytes};
    Tally tally;
    SDL_AudioDeviceID device = 0;
    std::mutex pauseMutex; // a pause and a play never cross
    bool paused = false;
    std::thread watcher;

    ~Impl() {
        if (!open) return;
        if (watcher.joinable()) {
            {
                std::lock_guard lock(tally.m);
                tally.quit = true;
            }
            tally.idle.notify_one();
            watcher.join();
        }
        Mix_HaltChannel(-1);
        Mix_SetPostMix(nullptr, nullptr);
        sounds.clear();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    // Pauses the device once the mixer has gone idle; a play resumes it.
    void watch() {
        std::unique_lock lock(tally.m);
        for (;;) {
            tally.idle.wait(lock, [this] { return tally.wentIdle || tally.quit; });
            if (tally.quit) return;
            tally.wentIdle = false;
            lock.unlock();
            pauseIfIdle();
            lock.lock();
        }
    }

    void pauseIfIdle() {
        std::lock_guard lock(pauseMutex);
        if (!device || paused || Mix_Playing(-1) > 0) return;
        SDL_PauseAudioDevice(device, 1);
        paused = true;
        std::lock_guard t(tally.m);
        tally.running = false;
    }

    Sound* find(SoundId id) {
        auto it = sounds.find(id);
        return it == sounds.end() ? nullptr : it->second.get();
    }

    // Hands out the lowest free channel. When all are in use the number doubles: with 16 taken it
    // grows to 32 and returns 16.
    int takeChannel() {
        for (std::size_t i = 0; i < channelInUse.size(); ++i)
            if (!channelInUse[i]) {
                channelInUse[i] = true;
                return static_cast<int>(i);
            }
        const int have = static_cast<int>(channelInUse.size());
        const int want = std::max(16, have * 2);
        Mix_AllocateChannels(want);
        channelInUse.resize(static_cast<std::size_t>(want), false);
        channelInUse[static_cast<std::size_t>(have)] = true;
        return have;
    }

    Millis toMillis(long long bytes) const { return bytesPerSecond ? bytes * 1000 / bytesPerSecond : 0; }

    long long heardBytes(const Sound& s) {
        std::lock_guard lock(tally.m);
        if (s.firstFrame < 0) return 0;
        return std::clamp<long long>((tally.heardFrames() - s.firstFrame) * out.frameBytes(), 0, s.taken);
    }
    long long takenBytes(const Sound& s) {
        std::lock_guard lock(tally.m);
        return s.taken;
    }

    Millis livePosition(Sound& s) {
        if (!s.samples) return std::min(s.length, clock.now() - s.startedAt);
        return std::min(s.length, toMillis(s.startByte + heardBytes(s)));
    }

    // Ends a play whose last sample has been heard.
    void settle(Sound& s) {
        if (!s.started) return;
        if (!s.samples) {
            if (clock.now() - s.startedAt < s.length) return;
        } else if (Mix_Playing(s.channel) || heardBytes(s) < takenBytes(s)) {
            return;
        }
        s.started = false;
        s.rest = s.samples ? livePosition(s) : s.length;
    }

    SoundId add(std::unique_ptr<Sound> s) {
        s->tally = &tally;
        if (s->samples) {
            s->channel = takeChannel();
            s->length = toMillis(static_cast<long long>(s->samples->size()));
        }
        sounds.emplace(next, std::move(s));
        return next++;
    }
};

std::unique_ptr<MixerAudio> MixerAudio::create(Report* report) {
    return std::make_unique<MixerAudio>(Key{}, report);
}

MixerAudio::MixerAudio(Key, Report* report) : impl_(std::make_unique<Impl>()) {
    impl_->report = report;
    std::string why;
    impl_->open = openMixer(why);
    if (!impl_->open) {
        std::string again;
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        impl_->open = openMixer(again);
        impl_->dummy = true;
        reportOnce(report, "sound device", "no sound device (" + why + "); playing silently");
    } else if (const char* driver = SDL_GetCurrentAudioDriver()) {
        impl_->dummy = std::strcmp(driver, "dummy") == 0;
    }
    if (!impl_->open) return;
    int freq = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&freq, &format, &channels);
    impl_->out = OutputFormat{freq, format, channels};
    impl_->bytesPerSecond = static_cast<long long>(freq) * impl_->out.frameBytes();
    impl_->tally.rate = freq;
    impl_->tally.frameBytes = impl_->out.frameBytes();
    Mix_AllocateChannels(16);
    impl_->channelInUse.assign(16, false);
    Mix_SetPostMix(afterMix, &impl_->tally);
    impl_->device = mixerDevice();
    if (impl_->device) {
        impl_->watcher = std::thread([impl = impl_.get()] { impl->watch(); });
        impl_->pauseIfIdle();
    }
}

MixerAudio::~MixerAudio() = default;

bool MixerAudio::silent() const {
    return impl_->dummy || !impl_->open;
}

bool MixerAudio::paused() const {
    std::lock_guard lock(impl_->pauseMutex);
    return impl_->paused;
}

std::optional<AudioOutput::SoundId> MixerAudio::load(const std::filesystem::path& file, std::string* error) {
    auto info = readWaveInfo(file, error);
    if (!info) return std::nullopt;
    reportIfCutShort(impl_->report, file, *info);
    auto s = std::make_unique<Impl::Sound>();
    if (!impl_->open) {
        s->length = info->length();
        return impl_->add(std::move(s));
    }
    const OutputFormat out = impl_->out;
    s->samples = impl_->cache.get(
        file,
        [&](const std::filesystem::path& f, std::string* why) {
            const SDL_AudioFormat format = plainFormat(*info);
            return format ? readPlainWave(f, *info, format, out, why) : decodeWave(f, out, why);
        },
        error);
    if (!s->samples) return std::nullopt;
    return impl_->add(std::move(s));
}

AudioOutput::SoundId MixerAudio::loadSamples(std::vector<std::int16_t> samples, int rate, int channels) {
    auto s = std::make_unique<Impl::Sound>();
    if (rate <= 0 || channels <= 0) return impl_->add(std::move(s));
    if (!impl_->open) {
        s->length = static_cast<Millis>(samples.size() / static_cast<std::size_t>(channels)) * 1000 / rate;
        return impl_->add(std::move(s));
    }
    const std::size_t bytes = samples.size() * sizeof(std::int16_t);
    Converter convert(AUDIO_S16SYS, channels, rate, impl_->out, bytes);
    if (convert.ok() && convert.put(samples.data(), bytes)) s->samples = convert.finish();
    if (!s->samples)
        reportOnce(impl_->report, "sound track", std::string("cannot mix a sound track: ") + SDL_GetError());
    return impl_->add(std::move(s));
}

void MixerAudio::release(SoundId id) {
    Impl::Sound* s = impl_->find(id);
    if (!s) return;
    if (s->channel >= 0) {
        Mix_HaltChannel(s->channel);
        impl_->channelInUse[static_cast<std::size_t>(s->channel)] = false;
    }
    impl_->sounds.erase(id);
    impl_->cache.trim();
}

void MixerAudio::play(SoundId id, Millis fromMs) {
    Impl::Sound* s = impl_->find(id);
    if (!s) return;
    fromMs = std::clamp<Millis>(fromMs, 0, s->length);
    if (!s->samples) {
        s->started = true;
        s->startedAt = impl_->clock.now() - fromMs;
        return;
    }
    const auto size = static_cast<long long>(s->samples->size());
    const int frame = impl_->out.frameBytes();
    long long offset = fromMs * impl_->bytesPerSecond / 1000;
    offset = std::min<long long>(offset - offset % frame, size);

    std::lock_guard pause(impl_->pauseMutex);
    // Halting drops the channel's effects, so the counter is registered after it.
    Mix_HaltChannel(s->channel);
    s->view.reset();
    {
        std::lock_guard lock(impl_->tally.m);
        s->taken = 0;
        s->firstFrame = -1;
    }
    s->startByte = offset;
    s->started = false;
    s->rest = impl_->toMillis(offset);
    if (offset >= size) return;
    // The mixer only reads the samples; the cache's copy is shared by every sound of the file.
    s->view.reset(Mix_QuickLoad_RAW(const_cast<Uint8*>(s->samples->data()) + offset,
                                    static_cast<Uint32>(size - offset)));
    if (!s->view) return;
    Mix_RegisterEffect(s->channel, Impl::countBytes, nullptr, s);
    if (Mix_PlayChannel(s->channel, s->view.get(), 0) < 0) {
        reportOnce(impl_->report, "mixer", std::string("cannot play a sound: ") + Mix_GetError());
        return;
    }
    s->started = true;
    if (impl_->paused) {
        {
            std::lock_guard lock(impl_->tally.m);
            impl_->tally.running = true;
        }
        SDL_PauseAudioDevice(impl_->device, 0);
        impl_->paused = false;
    }
}

void MixerAudio::stop(SoundId id) {
    Impl::Sound* s = impl_->find(id);
    if (!s) return;
    impl_->settle(*s);
    if (!s->started) return;
    if (s->samples) Mix_HaltChannel(s->channel);
    s->rest = impl_->livePosition(*s);
    s->started = false;
}

bool MixerAudio::playing(SoundId id) {
    Impl::Sound* s = impl_->find(id);
    if (!s) return false;
    impl_->settle(*s);
    return s->started;
}

Millis MixerAudio::position(SoundId id) {
    Impl::Sound* s = impl_->find(id);
    if (!s) return 0;
    impl_->settle(*s);
    return s->started ? impl_->livePosition(*s) : s->rest;
}

Millis MixerAudio::length(SoundId id) {
    Impl::Sound* s = impl_->find(id);
    return s ? s->length : 0;
}

Millis MixerAudio::remaining(SoundId id) {
    Impl::Sound* s = impl_->find(id);
    if (!s) return 0;
    impl_->settle(*s);
    if (!s->started) return 0;
    if (!s->samples) return std::max<Millis>(1, s->length - (impl_->clock.now() - s->startedAt));
    const long long left = static_cast<long long>(s->samples->size()) - s->startByte - impl_->heardBytes(*s);
    return std::max<Millis>(1,
                            (left * 1000 + impl_->bytesPerSecond - 1) / std::max(1LL, impl_->bytesPerSecond));
}

} // namespace platform
