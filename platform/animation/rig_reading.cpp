/*
 * Builds a rig from a content tree in one pass, and turns the names by which its parts refer to
 * each other into indices. RigReader holds the half-built rig and a list of the sprite names met
 * so far; slots and clips add to that list, and skins are then laid out by it. The order of
 * reading therefore matters. Whatever does not fit, such as an unknown name or a key out of order,
 * is reported on the node where it stands.
 */
#include <algorithm>
#include <map>

#include <fmt/format.h>

#include "platform/animation/rig.h"
#include "platform/assets/content_node.h"
#include "platform/assets/sprites.h"

namespace Platform {
namespace {

/// The files have y down and turn clockwise.
constexpr float Flip = -1;

/// The position of the item called `name`; `source` is blamed if there is none.
template <class Items>
size_t IndexOf(const Items& items, const std::string& name, const ContentNode& source, std::string_view kind) {
    const auto found = std::ranges::find(items, name, &Items::value_type::name);
    if (found == items.end()) source.Fail(fmt::format("there is no {} '{}'", kind, name));
    return found - items.begin();
}

template <class Items>
size_t IndexOf(const Items& items, const ContentNode& name, std::string_view kind) {
    return IndexOf(items, name.Text(), name, kind);
}

template <class Items>
std::string ReadNewName(const Items& items, const ContentNode& node) {
    std::string name = node["name"].Text();
    // Lookups by name stop at the first match, so a second item of the same name could never be
    // referred to.
    if (std::ranges::count(items, name, &Items::value_type::name)) node["name"].Fail("the name is used twice");
    return name;
}

// Turns y and the angle into the rig's directions: y 10 and rotation 30 become -10 and -30. Scale
// has no direction to turn and stays as it is.
Rig::Placement ReadPlacement(const ContentNode& node) {
    return {.position = {node.Float("x", 0), Flip * node.Float("y", 0)},
            .rotation = Flip * node.Float("rotation", 0),
            .scale = {node.Float("scaleX", 1), node.Float("scaleY", 1)}};
}

Ease ReadEase(const ContentNode& node) {
    static const std::map<std::string, Ease> eases{{"Linear", Ease::Linear},         {"InQuad", Ease::InQuad},
                                                   {"OutQuad", Ease::OutQuad},       {"InOutQuad", Ease::InOutQuad},
                                                   {"InCubic", Ease::InCubic},       {"OutCubic", Ease::OutCubic},
                                                   {"InOutCubic", Ease::InOutCubic}, {"InBack", Ease::InBack},
                                                   {"OutBack", Ease::OutBack},       {"InOutBack", Ease::InOutBack}};
    const auto found = eases.find(node.Text());
    if (found == eases.end()) node.Fail(fmt::format("unknown ease '{}'", node.Text()));
    return found->second;
}

/// The keys of a channel, each a time, a value and at most `longest` parts in all.
std::vector<std::vector<ContentNode>> ReadKeys(const ContentNode& track, std::string_view channel, size_t longest) {
    std::vector<std::vector<ContentNode>> keys;
    for (const ContentNode& key : track.Items(channel)) {
        std::vector<ContentNode> parts = key.Items();
        if (parts.size() < 2 || parts.size() > longest) key.Fail("expected [seconds, value]");
        // Sampling searches the keys by time and needs them in order. Equal times pass, which lets
        // a value jump at one moment.
        if (!keys.empty() && parts[0].Float() < keys.back()[0].Float()) key.Fail("the key is earlier than the last");
        keys.push_back(std::move(parts));
    }
    return keys;
}

Keyframes ReadChannel(const ContentNode& track, std::string_view channel, float factor = 1) {
    constexpr size_t WithEase = 3;
    std::vector<Keyframes::Key> keys;
    for (const auto& parts : ReadKeys(track, channel, WithEase)) {
        // The factor applies to the value and not to the time: with Flip, a key [0.5, 10] is
        // stored as -10 at 0.5 seconds. A key of two parts keeps the default ease.
        Keyframes::Key& key = keys.emplace_back(Keyframes::Key{parts[0].Float(), factor * parts[1].Float()});
        if (parts.size() < WithEase) continue;
        // Tested first because "Step" is not in the table of eases, and ReadEase would refuse it.
        key.step = parts[2].Text() == "Step";
        if (!key.step) key.ease = ReadEase(parts[2]);
    }
    return Keyframes(std::move(keys));
}

float ReadPositive(const ContentNode& node) {
    if (node.Float() <= 0) node.Fail("expected a number above 0");
    return node.Float();
}

// A null in the file stands for an empty sprite, so a skin can hide a picture.
Sprite ReadSprite(const ContentNode& node) {
    return node.IsNull() ? Sprite() : node.As(Sprites::Get);
}

class RigReader {
public:
    // Bones come before the slots that hang on them, and both before the clips that move them.
    // Skins wait for slots and clips, which between them collect the picture names, and
    // controllers wait for the clips their states play. The result is moved out, so a reader
    // serves for one rig, as the `&&` demands.
    Rig Read(const ContentNode& root) && {
        for (const ContentNode& bone : root["bones"].Items()) _rig.bones.push_back(ReadBone(bone));
        for (const ContentNode& slot : root["slots"].Items()) _rig.slots.push_back(ReadSlot(slot));
        for (const ContentNode& clip : root.Members("clips")) _rig.clips.push_back(ReadClip(clip));
        for (const ContentNode& skin : root.Members("skins")) _rig.skins.push_back(ReadSkin(skin));
        if (_rig.skins.empty()) _rig.skins.push_back(MakeSkin("", {}));
        for (const ContentNode& controller : root.Members("controllers"))
            _rig.controllers.push_back(std::make_shared<const AnimatorController>(ReadController(controller)));
        return std::move(_rig);
    }

private:
    /// The picture of slots that show nothing. The others follow it, in the order of `_pictures`.
    static constexpr Rig::Picture NoPicture = 0;

    // A sprite name with the node that used it first; MakeSkin reads the sprite from that node
    // when a skin has no replacement.
    struct PictureName {
        std::string name;
        ContentNode firstUse;
    };

    Rig::Picture ReadPicture(const ContentNode& node) {
        if (node.IsNull()) return NoPicture;
        if (!std::ranges::count(_pictures, node.Text(), &PictureName::name)) _pictures.push_back({node.Text(), node});
        // The 1 makes room for NoPicture: the first name met becomes picture 1, the second 2, and
        // a repeated name gets its old number again.
        return IndexOf(_pictures, node, "sprite") + 1;
    }

    Rig::Bone ReadBone(const ContentNode& node) const {
        Rig::Bone bone{.name = ReadNewName(_rig.bones, node), .rest = ReadPlacement(node)};
        // The bone itself is not in the list yet, so it can name neither itself nor a later bone.
        // Parents thus form no loops, and going through the bones in order meets each parent
        // before its children.
        if (const auto parent = node.Find("parent")) bone.parent = IndexOf(_rig.bones, *parent, "earlier bone");
        return bone;
    }

    Rig::Slot ReadSlot(const ContentNode& node) {
        const auto sprite = node.Find("sprite");
        return {.name = ReadNewName(_rig.slots, node),
                .bone = IndexOf(_rig.bones, node["bone"], "bone"),
                .offset = ReadPlacement(node).ToMatrix(),
                .picture = sprite ? ReadPicture(*sprite) : NoPicture,
                .alpha = node.Float("alpha", 1)};
    }

    Rig::Clip ReadClip(const ContentNode& node) {
        // A duration above 0 keeps a looping clip's time wrapping round.
        Rig::Clip clip{.name = node.Key(), .timing = {ReadPositive(node["duration"]), node.Bool("loop", false)}};
        for (const ContentNode& track : node.Members("bones")) clip.bones.push_back(ReadBoneTrack(track));
        for (const ContentNode& track : node.Members("slots")) clip.slots.push_back(ReadSlotTrack(track));
        return clip;
    }

    Rig::BoneTrack ReadBoneTrack(const ContentNode& node) const {
        // The same two channels are flipped as in ReadPlacement, so that tracks and rest
        // placements agree in direction.
        return {.bone = IndexOf(_rig.bones, node.Key(), node, "bone"),
                .x = ReadChannel(node, "x"),
                .y = ReadChannel(node, "y", Flip),
                .rotation = ReadChannel(node, "rotation", Flip),
                .scaleX = ReadChannel(node, "scaleX"),
                .scaleY = ReadChannel(node, "scaleY")};
    }

    Rig::SlotTrack ReadSlotTrack(const ContentNode& node) {
        Rig::SlotTrack track{.slot = IndexOf(_rig.slots, node.Key(), node, "slot"),
                             .alpha = ReadChannel(node, "alpha")};
        // Two parts at most, since a picture changes at once and has no ease. A null picture hides
        // the slot from that key on.
        for (const auto& parts : ReadKeys(node, "sprite", 2))
            track.pictures.push_back({parts[0].Float(), ReadPicture(parts[1])});
        return track;
    }

    Rig::Skin ReadSkin(const ContentNode& node) const {
        std::map<std::string, Sprite> renamed;
        for (const ContentNode& entry : node.Members()) {
            // The index is dropped; the call is there to refuse an entry for a sprite that no slot
            // or clip uses, such as a misspelt name.
            IndexOf(_pictures, entry.Key(), entry, "slot or clip with the sprite");
            renamed[entry.Key()] = ReadSprite(entry);
        }
        return MakeSkin(node.Key(), renamed);
    }

    Rig::Skin MakeSkin(std::string name, const std::map<std::string, Sprite>& renamed) const {
        // The empty sprite fills index 0 for NoPicture, and the rest follow in the order of
        // `_pictures`, so one picture index suits every skin. With pictures "a" and "b" and a skin
        // that replaces "b", the list is empty, a's own sprite, the replacement.
        Rig::Skin skin{.name = std::move(name), .sprites = {Sprite()}};
        for (const PictureName& picture : _pictures) {
            const auto found = renamed.find(picture.name);
            skin.sprites.push_back(found == renamed.end() ? ReadSprite(picture.firstUse) : found->second);
        }
        return skin;
    }

    AnimatorController ReadController(const ContentNode& node) const {
        AnimatorController controller{.name = node.Key()};
        const std::vector<ContentNode> states = node["states"].Members();
        // All states are read before any link between them is resolved, because `next` may name a
        // state further down, or the state itself.
        for (const ContentNode& state : states) controller.states.push_back(ReadState(state));

        const auto stateIndex = [&](const ContentNode& name) { return IndexOf(controller.states, name, "state"); };
        for (size_t i = 0; i < states.size(); ++i) {
            if (const auto next = states[i].Find("next")) controller.states[i].next = stateIndex(*next);
        }
        controller.start = stateIndex(node["start"]);
        for (const ContentNode& trigger : node.Items("triggers")) {
            const auto from = trigger.Find("from");
            // Without `from` the list stays empty, which FindTransition takes as a fit for any
            // state.
            controller.transitions.push_back({.trigger = trigger["name"].Text(),
                                              .from = from ? from->List(stateIndex) : std::vector<size_t>(),
                                              .to = stateIndex(trigger["to"]),
                                              .fade = trigger.Float("fade", 0)});
        }
        return controller;
    }

    AnimatorController::State ReadState(const ContentNode& node) const {
        // A speed must be above 0, as Animator divides the clip's duration by it.
        const auto speed = node.Find("speed");
        return {.name = node.Key(),
                .clip = _rig.clips[IndexOf(_rig.clips, node["clip"], "clip")].name,
                .tag = node.Text("tag", ""),
                .speed = speed ? ReadPositive(*speed) : 1,
                .fade = node.Float("fade", 0)};
    }

    Rig _rig;
    std::vector<PictureName> _pictures;
};

}  // namespace

Asset<Rig> Rig::Load(const std::filesystem::path& file) {
    Rig rig = ReadContent(file, [](const ContentNode& root) { return RigReader().Read(root); });
    // The name comes from the file and not from its content: cat.json gives "cat". It is set
    // before the rig becomes const and shared.
    rig.name = file.stem();
    return std::make_shared<const Rig>(std::move(rig));
}

}  // namespace Platform
