// The kinds of tutorial triggers that the opening levels carry.
#pragma once

#include <boost/describe/enum.hpp>

#include "game/shell/purrbit.h"

namespace Purrbit {

/// A stopped planet turns again only at a tap that has been armed: a ground tap by `CloudOneTap` or
/// `OneTapSeqWithText`, an air tap by `CloudTwoTap` or `TwoTapSeqWithText`.
enum class TutorialPartTypes {
    /// The finger.
    OneTapSeq,
    /// The double finger and the saw's text; stops the planet.
    TwoTapSeq,
    /// The hint clouds.
    CloudOneTap,
    CloudTwoTap,
    /// Stops the planet.
    Pause,
    /// A finger and its text; both stop the planet.
    OneTapSeqWithText,
    TwoTapSeqWithText,
    /// The finger and the text of the stick ("palka"); stops the planet.
    PalkaText,
    /// These two are hints only, and an error on a trigger.
    SawText,
    TwoTapPause,
};
BOOST_DESCRIBE_ENUM(TutorialPartTypes, OneTapSeq, TwoTapSeq, CloudOneTap, CloudTwoTap, Pause, OneTapSeqWithText,
                    TwoTapSeqWithText, PalkaText, SawText, TwoTapPause)

}  // namespace Purrbit
