#include "platform/audio/voice.h"

namespace Platform {
namespace {

// A piece is about a frame long, which spreads the decoding evenly, and together they bridge any ordinary stall.
constexpr float PieceSeconds = 0.02f;
constexpr size_t PieceCount = 32;

ALint StateOf(ALuint source, ALenum property) {
    ALint value = 0;
    alGetSourcei(source, property, &value);
    return value;
}

}  // namespace

Voice::Voice(const SoundBuffer& whole, bool loop) : _loop(loop) {
    alGenSources(1, &_source);
    alSourcei(_source, AL_BUFFER, static_cast<ALint>(whole.Id()));
    alSourcei(_source, AL_LOOPING, loop);
}

Voice::Voice(const std::filesystem::path& file, bool loop) : _loop(loop), _stream(file), _pieces(PieceCount) {
    alGenSources(1, &_source);
    for (size_t i = 0; i < PieceCount; ++i) QueueNextPiece();
}

void Voice::SetSound(float gain, float pitch) const {
    alSourcef(_source, AL_GAIN, gain);
    alSourcef(_source, AL_PITCH, pitch);
}

void Voice::Stop() {
    _stream.reset();
    alSourceStop(_source);
}

bool Voice::Feed() {
    // Asked first: a stream that has run dry plays its whole queue again, so only fresh pieces may be in it by then.
    const bool playing = StateOf(_source, AL_SOURCE_STATE) == AL_PLAYING;
    if (!_stream) return playing;

    for (ALint played = StateOf(_source, AL_BUFFERS_PROCESSED); played > 0; --played) {
        ALuint piece = 0;
        alSourceUnqueueBuffers(_source, 1, &piece);
        QueueNextPiece();
    }
    if (StateOf(_source, AL_BUFFERS_QUEUED) == 0) return false;
    if (!playing) Play();
    return true;
}

void Voice::QueueNextPiece() {
    const SoundBuffer& piece = _pieces[_piecesQueued % PieceCount];
    if (!_stream || !piece.Fill(*_stream, PieceSeconds, _loop)) return;
    const ALuint id = piece.Id();
    alSourceQueueBuffers(_source, 1, &id);
    ++_piecesQueued;
}

}  // namespace Platform
