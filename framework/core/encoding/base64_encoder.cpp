/*
 * Builds the ready-made Base64 alphabets, which share their first 62 characters and differ in the
 * last two and in padding, while the base class does the encoding and decoding.
 */
#include "framework/core/encoding/base64_encoder.h"

namespace Quorvel {

const Base64Encoder Base64Encoder::Default('+', '/', true);
const Base64Encoder Base64Encoder::DefaultNoPadding('+', '/', false);
const Base64Encoder Base64Encoder::UrlEncoding('-', '_', false);
const Base64Encoder Base64Encoder::XmlEncoding('_', ':', false);
const Base64Encoder Base64Encoder::RegExEncoding('!', '-', false);
const Base64Encoder Base64Encoder::FileEncoding('+', '-', false);

// The base class takes a character's place as its value, so `plusChar` must come 62nd from zero
// and `slashChar` 63rd.
Base64Encoder::Base64Encoder(char plusChar, char slashChar, bool paddingEnabled)
    : BaseEncoder(std::string(CharacterSetBase) + plusChar + slashChar, paddingEnabled) {}

}  // namespace Quorvel
