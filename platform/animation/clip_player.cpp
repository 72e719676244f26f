/*
 * Shows clips by calling their pose functions with a time, in two ways. Play starts the player's
 * own clock, which Advance moves each frame until the clip ends; ShowClip takes the time from the
 * caller and leaves that clock alone. Both find clips by name through IndexOf, which raises an
 * error for an unknown one.
 */
#include "platform/animation/clip_player.h"

#include <algorithm>

#include "platform/runtime/engine.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/time.h"
#include "platform/scene/scene_object.h"

namespace Platform {

ClipPlayer& ClipPlayer::AddClip(std::string name, ClipTiming timing, Pose pose) {
    _clips.push_back({std::move(name), timing, std::move(pose)});
    return *this;
}

std::vector<std::string> ClipPlayer::ClipNames() const {
    std::vector<std::string> names;
    names.reserve(_clips.size());
    for (const Clip& clip : _clips) names.push_back(clip.name);
    return names;
}

void ClipPlayer::Play() {
    if (!_clips.empty()) Play(_clips.front().name);
}

void ClipPlayer::Play(std::string_view clip) {
    const size_t index = IndexOf(clip);
    // Stores the new index and compares the old one. After Stop the old one is empty, so the same
    // clip starts afresh.
    if (std::exchange(_playing, index) == index) return;
    _elapsed = 0;
    _clips[index].pose(0);
}

void ClipPlayer::Stop() {
    _playing.reset();
}

ClipTiming ClipPlayer::TimingOf(std::string_view clip) const {
    return _clips[IndexOf(clip)].timing;
}

void ClipPlayer::ShowClip(std::string_view clip, float time, float /*weight*/) {
    _clips[IndexOf(clip)].pose(time);
}

void ClipPlayer::OnEnable() {
    _everyFrame = Engine::Current().On(FramePhase::Animation, [this] { Advance(); });
}

void ClipPlayer::OnDisable() {
    _everyFrame.Disconnect();
}

size_t ClipPlayer::IndexOf(std::string_view clip) const {
    const auto found = std::ranges::find(_clips, clip, &Clip::name);
    if (found == _clips.end()) throw ContentError(fmt::format("'{}' has no clip '{}'.", Object().Path(), clip));
    return found - _clips.begin();
}

void ClipPlayer::Advance() {
    if (!_playing) return;
    const Clip& clip = _clips[*_playing];
    _elapsed += _unscaled ? Time::UnscaledDelta() : Time::Delta();
    // Stopping comes before the last pose, so that a pose function which starts another clip is
    // not undone. The end is still shown, as MomentAfter holds it at the duration.
    if (!clip.timing.loop && _elapsed >= clip.timing.duration) Stop();
    clip.pose(clip.timing.MomentAfter(_elapsed));
}

}  // namespace Platform
