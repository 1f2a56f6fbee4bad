/*
 * Plays loaded sounds through the mixer and tells how far each has got. Loading builds a Sound
 * that add stores under a new id, with a channel of its own if it has a mixer chunk. Play maps a
 * time to a byte offset and lets the audio thread count the bytes mixed; position turns that count
 * back into milliseconds. A sound without a chunk makes no noise and is timed by the steady clock
 * instead, so play, stop, playing and position branch on the chunk.
 */
#include "platform/audio/MixerAudio.h"

#include "platform/audio/WaveFile.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <iostream>
#include <map>

namespace platform {

namespace {

struct ChunkFree {
    void operator()(Mix_Chunk* c) const { Mix_FreeChunk(c); }
};
using ChunkPtr = std::unique_ptr<Mix_Chunk, ChunkFree>;

// Counts the bytes the mixer takes from a channel; runs on the audio thread.
void countBytes(int, void*, int len, void* udata) {
    static_cast<std::atomic<long long>*>(udata)->fetch_add(len, std::memory_order_relaxed);
}

// Low byte first on any machine: 0x124 goes in as 24 01 00 00.
void putLe32(std::vector<std::uint8_t>& v, std::uint32_t x) {
    for (int i = 0; i < 4; ++i)
        v.push_back(static_cast<std::uint8_t>(x >> (8 * i)));
}
void putLe16(std::vector<std::uint8_t>& v, std::uint16_t x) {
    v.push_back(static_cast<std::uint8_t>(x));
    v.push_back(static_cast<std::uint8_t>(x >> 8));
}

// Samples wrapped as a wave file in memory, so that the mixer converts them to its format.
std::vector<std::uint8_t> waveImage(const std::vector<std::int16_t>& samples, int rate, int channels) {
    const auto bytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::vector<std::uint8_t> v;
    v.reserve(44 + bytes);
    for (char c : std::string_view("RIFF"))
        v.push_back(static_cast<std::uint8_t>(c));
    // The 36 is what follows this field apart from the samples: 4 bytes of WAVE, 24 of format
    // chunk and 8 of data chunk head.
    putLe32(v, 36 + bytes);
    for (char c : std::string_view("WAVEfmt "))
        v.push_back(static_cast<std::uint8_t>(c));
    putLe32(v, 16);
    putLe16(v, 1);
    putLe16(v, static_cast<std::uint16_t>(channels));
    putLe32(v, static_cast<std::uint32_t>(rate));
    putLe32(v, static_cast<std::uint32_t>(rate * channels * 2));
    putLe16(v, static_cast<std::uint16_t>(channels * 2));
    putLe16(v, 16);
    for (char c : std::string_view("data"))
        v.push_back(static_cast<std::uint8_t>(c));
    putLe32(v, bytes);
    const std::size_t at = v.size();
    v.resize(at + bytes);
    std::memcpy(v.data() + at, samples.data(), bytes);
    return v;
}

bool openMixer(std::string& why) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        why = SDL_GetError();
        return false;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        why = Mix_GetError();
        // Undoes the start above, so that a second try can start the subsystem with another
        // driver.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

} // namespace

struct MixerAudio::Impl {
    struct Sound {
        ChunkPtr chunk;
        ChunkPtr view; // the part of chunk from the play's start, sharing its samples
        int channel = -1;
        // Written by the audio thread while position reads it, hence atomic.
        std::atomic<long long> taken{0};
        long long startByte = 0;
        bool started = false;
        Millis length = 0;
        // Without a mixer: the time the play began, on the steady clock.
        Millis startedAt = 0;
        Millis rest = 0;
    };

    bool open = false;
    bool dummy = false;
    long long bytesPerSecond = 0;
    int frameBytes = 4;
    std::vector<bool> channelInUse;
    std::map<SoundId, std::unique_ptr<Sound>> sounds;
    SoundId next = 1;
    RealClock clock;

    ~Impl() {
        if (!open) return;
        // Channels stop first so that the audio thread no longer reads the chunks, and the chunks
        // are freed while the mixer is still open.
        Mix_HaltChannel(-1);
        sounds.clear();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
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

    SoundId add(std::unique_ptr<Sound> s) {
        if (s->chunk) {
            s->channel = takeChannel();
            // The chunk is already in the mixer's format, so its byte count gives the length; a
            // sound without one keeps the length its loader set.
            s->length = toMillis(s->chunk->alen);
        }
        sounds.emplace(next, std::move(s));
        return next++;
    }
};

std::unique_ptr<MixerAudio> MixerAudio::create() {
    return std::make_unique<MixerAudio>(Key{});
}

MixerAudio::MixerAudio(Key) : impl_(std::make_unique<Impl>()) {
    std::string why;
    impl_->open = openMixer(why);
    if (!impl_->open) {
        std::string again;
        // Override priority lets the dummy driver win over one set in the environment.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        impl_->open = openMixer(again);
        impl_->dummy = true;
        std::cerr << "orvanta: no sound device (" << why << "); playing silently\n";
    } else if (const char* driver = SDL_GetCurrentAudioDriver()) {
        impl_->dummy = std::strcmp(driver, "dummy") == 0;
    }
    if (!impl_->open) return;
    int freq = 0, channels = 0;
    Uint16 format = 0;
    // The device may open with another rate or channel count than asked for, so the byte rate
    // comes from the real format: 44100 frames of 2 channels at 2 bytes make 176400.
    Mix_QuerySpec(&freq, &format, &channels);
    impl_->frameBytes = channels * static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8);
    impl_->bytesPerSecond = static_cast<long long>(freq) * impl_->frameBytes;
    Mix_AllocateChannels(16);
    impl_->channelInUse.assign(16, false);
}

MixerAudio::~MixerAudio() = default;

bool MixerAudio::silent() const {
    return impl_->dummy || !impl_->open;
}

std::optional<AudioOutput::SoundId> MixerAudio::load(const std::filesystem::path& file, std::string* error) {
    auto info = readWaveInfo(file, error);
    if (!info) return std::nullopt;
    auto s = std::make_unique<Impl::Sound>();
    if (impl_->open) {
        s->chunk.reset(Mix_LoadWAV(file.string().c_str()));
        if (!s->chunk) {
            if (error) *error = Mix_GetError();
            return std::nullopt;
        }
    } else {
        s->length = info->length();
    }
    return impl_->add(std::move(s));
}

AudioOutput::SoundId MixerAudio::loadSamples(std::vector<std::int16_t> samples, int rate, int channels) {
    auto s = std::make_unique<Impl::Sound>();
    // An unusable format still gets an id: a silent sound of length 0 with no channel.
    if (rate <= 0 || channels <= 0) return impl_->add(std::move(s));
    if (impl_->open) {
        std::vector<std::uint8_t> image = waveImage(samples, rate, channels);
        // The samples are converted into the chunk's own buffer, so image need only live through
        // this call.
        s->chunk.reset(Mix_LoadWAV_RW(SDL_RWFromConstMem(image.data(), static_cast<int>(image.size())), 1));
        if (!s->chunk) std::cerr << "orvanta: cannot mix a sound track: " << Mix_GetError() << "\n";
    } else {
        s->length = static_cast<Millis>(samples.size() / static_cast<std::size_t>(channels)) * 1000 / rate;
    }
    return impl_->add(std::move(s));
}

void MixerAudio::release(SoundId id) {
    Impl::Sound* s = impl_->find(id);
    if (!s) return;
    if (s->channel >= 0) {
        // Halted before the erase, as the mixer may still be reading the sound's view and counting
        // into it.
        Mix_HaltChannel(s->channel);
        impl_->channelInUse[static_cast<std::size_t>(s->channel)] = false;
    }
    impl_->sounds.erase(id);
}

void MixerAudio::play(SoundId id, Millis fromMs) {
    Impl::Sound* s = impl_->find(id);
    if (!s) return;
    fromMs = std::clamp<Millis>(fromMs, 0, s->length);
    if (!s->chunk) {
        s->started = true;
        // Backdated, so that elapsed time is the position: from 400 at clock 5000 stores 4600.
        s->startedAt = impl_->clock.now() - fromMs;
        return;
    }
    // Halting drops the channel's effects, so the counter is registered after it.
    Mix_HaltChannel(s->channel);
    s->view.reset();
    long long offset = fromMs * impl_->bytesPerSecond / 1000;
    // Rounds down to a whole frame, or the samples would be read out of step: 3 ms at 176400 bytes
    // a second is byte 529, cut to 528 for 4-byte frames.
    offset -= offset % impl_->frameBytes;
    offset = std::min<long long>(offset, s->chunk->alen);
    s->startByte = offset;
    s->taken = 0;
    s->started = false;
    // Playing from the end starts nothing, yet position reports the full length.
    if (offset >= s->chunk->alen) return;
    s->view.reset(Mix_QuickLoad_RAW(s->chunk->abuf + offset, static_cast<Uint32>(s->chunk->alen - offset)));
    if (!s->view) return;
    // Registered before playing, so that the first block mixed is counted.
    Mix_RegisterEffect(s->channel, countBytes, nullptr, &s->taken);
    if (Mix_PlayChannel(s->channel, s->view.get(), 0) < 0) {
        std::cerr << "orvanta: cannot play a sound: " << Mix_GetError() << "\n";
        return;
    }
    s->started = true;
}

void MixerAudio::stop(SoundId id) {
    Impl::Sound* s = impl_->find(id);
    if (!s) return;
    if (!s->chunk) {
        // A second stop keeps the first one's rest. The cap covers a sound that ran out before
        // anyone asked.
        if (s->started) s->rest = std::min(s->length, impl_->clock.now() - s->startedAt);
        s->started = false;
        return;
    }
    Mix_HaltChannel(s->channel);
    s->started = false;
}

bool MixerAudio::playing(SoundId id) {
    Impl::Sound* s = impl_->find(id);
    if (!s || !s->started) return false;
    if (!s->chunk) {
        if (impl_->clock.now() - s->startedAt < s->length) return true;
        s->started = false;
        s->rest = s->length;
        return false;
    }
    if (Mix_Playing(s->channel)) return true;
    s->started = false;
    return false;
}

Millis MixerAudio::position(SoundId id) {
    Impl::Sound* s = impl_->find(id);
    if (!s) return 0;
    if (!s->chunk) {
        // Called for its side effect: a sound that has run out is marked as ended and its rest set
        // to the length.
        playing(id);
        return s->started ? impl_->clock.now() - s->startedAt : s->rest;
    }
    // Starting at byte 88200 with 17640 taken gives 105840 bytes, or 600 ms at 176400 a second.
    return std::min(s->length, impl_->toMillis(s->startByte + s->taken.load(std::memory_order_relaxed)));
}

Millis MixerAudio::length(SoundId id) {
    Impl::Sound* s = impl_->find(id);
    return s ? s->length : 0;
}

} // namespace platform
