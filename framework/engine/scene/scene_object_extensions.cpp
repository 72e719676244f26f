/*
 * Walks, edits and searches the scene hierarchy on behalf of callers that hold an object or a
 * component. The functions that return a sequence do no walking themselves: they capture a handle
 * to the start, and each enumeration gets its own stepping function with its own position. The
 * setters act at once on the live objects, so the order of their calls matters when objects are
 * related. The component searches all filter one list that is gathered from the loaded scenes.
 */
#include "framework/engine/scene/scene_object_extensions.h"

#include <algorithm>

#include "framework/core/reflection/type_info.h"
#include "platform/runtime/log.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/rect_transform.h"

namespace Quorvel::SceneObjectExtensions {

using Objects = Sequence<SceneObject*>;

std::string GetFullPath(ConstObjectRef object) {
    return object ? "/" + object->Path() : "";
}

SceneObject* GetRootObject(ObjectRef object) {
    SceneObject* root = object.Get();
    while (root && root->Parent()) root = root->Parent();
    return root;
}

Objects AsEnumerable(ConstObjectRef parent) {
    // `parent` is dereferenced right here, so it must exist at the call, even if the sequence is
    // never walked.
    return Objects([parent = Handle(*parent)] {
        return [parent, index = 0]() mutable -> std::optional<SceneObject*> {
            if (index >= parent->ChildCount()) return std::nullopt;
            // Children are addressed by index, so removing the one just given shifts the rest:
            // with A, B, C, taking A out makes the next step give C. Use `ChildrenToArray` to
            // change the hierarchy on the way.
            return &parent->Child(index++);
        };
    });
}

std::vector<SceneObject*> ChildrenToArray(ConstObjectRef parent) {
    return parent->Children();
}

Objects EnumerateParents(ConstObjectRef object) {
    return Objects([start = Handle(*object)] {
        return [current = start]() mutable -> std::optional<SceneObject*> {
            SceneObject* parent = current->Parent();
            if (!parent) return std::nullopt;
            // Moves up before returning, so the start itself is not given: from C in /A/B/C come
            // B, then A.
            current = parent;
            return parent;
        };
    });
}

void DestroyAllChildren(ObjectRef parent, const std::function<bool(SceneObject&)>& needRemoved) {
    // The index advances only past a child that is kept, since a removed one lets its successor
    // slide into the same place. With A, B, C and only B kept, A goes at 0, B stays at 0, and C
    // goes at 1.
    for (int index = 0; index < parent->ChildCount();) {
        SceneObject& child = parent->Child(index);
        if (needRemoved && !needRemoved(child)) {
            ++index;
        } else {
            // Destruction waits for the end of the frame, so it is this detaching that lowers
            // `ChildCount`. Without it the loop would meet the same child for ever.
            child.SetParent(nullptr);
            child.Destroy();
        }
    }
}

void SetLayer(ObjectRef object, int layer) {
    object->SetLayer(layer);
    for (SceneObject* child : object->Children()) SetLayer(child, layer);
}

void AlignAs(ObjectRef object, ConstObjectRef other, bool scale) {
    // Read first, since the other may be below the object and move with it.
    const float rotation = other->Rotation();
    object->SetPosition(other->Position());
    object->SetRotation(rotation);
    // A local scale is relative to the parent, so the moves above cannot have changed it. The
    // sizes in the world agree only if the parents' scales do.
    if (scale) object->SetLocalScale(other->LocalScale());
}

void CopyPRS(ObjectRef object, ConstObjectRef item) {
    AlignAs(object, item);
}

void ResetPRS(ObjectRef object, bool resetPos, bool resetRot, bool resetScale) {
    if (resetPos) object->SetLocalPosition(Vector3(0));
    if (resetRot) object->SetLocalRotation(0);
    if (resetScale) object->SetLocalScale(1);
}

void AddChildResetPRS(ObjectRef object, ObjectRef child, bool resetPos, bool resetRot, bool resetScale) {
    // The child's local numbers survive the move, so a part that is not reset, such as a position
    // of (1, 2, 0), then counts from the new parent.
    child->SetParent(&*object, Keep::LocalPlacement);
    ResetPRS(child, resetPos, resetRot, resetScale);
}

void SetLocalScale(ObjectRef object, float scale) {
    object->SetLocalScale(scale);
}

float GetLocalScale(ConstObjectRef object) {
    return object->LocalScale().x;
}

void FillParent(RectTransform& rect) {
    // With the anchors on opposite corners the size delta is what is added to the parent's size,
    // hence the zero below.
    rect.SetAnchors(Anchors::BottomLeft, Anchors::TopRight);
    rect.SetSizeDelta({0, 0});
}

std::vector<Component*> FindObjectsOfTypeAll(const TypeInfo& type) {
    std::vector<Component*> found = Detail::AllLoadedComponents();
    // Compares the dynamic class of each component, so derived classes pass too.
    std::erase_if(found,
                  [&type](const Component* each) { return !type.IsAssignableFrom(TypeInfo::Of(typeid(*each))); });
    return found;
}

// Copes with a missing object, whose path is then simply empty in the message.
void Detail::ThrowMissingComponent(ConstObjectRef object, std::type_index type) {
    throw Error(GetFullPath(object) + ": required component not found: " + ShortTypeName(type));
}

void Detail::LogMissingChildComponent(ConstObjectRef object, std::string_view childName, std::type_index type) {
    Log::Error("{}: required component or child object not found: '{}'.{}", object->Name(), childName,
               ShortTypeName(type));
}

// The children are read when an enumeration starts, not at this call. Handles let objects that are
// destroyed during the walk be skipped.
Objects Detail::Below(ConstObjectRef parent, bool recursive) {
    return Objects([parent = Handle(*parent), recursive] {
        // The objects still to come, the next one last.
        const std::vector<SceneObject*> children = parent->Children();
        std::vector<Handle<SceneObject>> stack(children.rbegin(), children.rend());
        return [stack, recursive]() mutable -> std::optional<SceneObject*> {
            while (!stack.empty() && !stack.back()) stack.pop_back();
            if (stack.empty()) return std::nullopt;
            SceneObject* next = stack.back().Get();
            stack.pop_back();
            // Pushed in reverse, so that the first child is popped next. If A has A1 and A2 and is
            // followed by B, the stack goes from B, A to B, A2, A1, and the walk gives A, A1, A2,
            // B. This happens before A is returned, so children the caller then adds to A are not
            // visited.
            if (recursive) std::ranges::reverse_copy(next->Children(), std::back_inserter(stack));
            return next;
        };
    });
}

std::vector<Component*> Detail::AllLoadedComponents() {
    std::vector<Component*> components;
    for (const Scene* scene : Scenes().Loaded()) {
        std::ranges::copy(scene->FindComponents<Component>(Search::IncludeInactive), std::back_inserter(components));
    }
    return components;
}

}  // namespace Quorvel::SceneObjectExtensions
