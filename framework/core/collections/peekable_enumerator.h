// One pass over a sequence, with a look at the item that comes next.
#pragma once

#include "framework/core/collections/sequence.h"

namespace Quorvel {

template <class T>
class PeekableEnumerator {
public:
    /// Looks ahead at once.
    explicit PeekableEnumerator(Sequence<T> source) : _source(std::move(source)), _enumerator(_source.Enumerate()) {
        TryFetchPeek();
    }

    /// The item that was last peeked at or moved to; the default when there is none.
    T Current() const { return _current.value_or(T{}); }

    bool MoveNext() {
        TryFetchPeek();
        return std::exchange(_didPeek, false);
    }

    bool HasNextItem() {
        TryFetchPeek();
        return _didPeek;
    }

    /// The default once the sequence has ended.
    T Peek() { return HasNextItem() ? Current() : T{}; }

    /// Starts a new pass.
    void Reset() {
        Dispose();
        _enumerator = _source.Enumerate();
    }

    /// Ends the pass and lets go of what it holds.
    void Dispose() {
        _enumerator = nullptr;
        _current.reset();
        _didPeek = false;
    }

private:
    void TryFetchPeek() {
        if (_didPeek || !_enumerator) return;
        _current = _enumerator();
        _didPeek = _current.has_value();
    }

    Sequence<T> _source;
    typename Sequence<T>::Enumerator _enumerator;
    std::optional<T> _current;
    bool _didPeek = false;
};

}  // namespace Quorvel
