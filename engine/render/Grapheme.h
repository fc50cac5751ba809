// UTF-8 decoding and grapheme clusters (what a reader sees as one character: a letter with its
// accents, an emoji sequence, a flag, a Hangul syllable). Every count, step and cut of text that a
// player sees goes through these, so no character is ever split.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {

// The byte length of the UTF-8 sequence starting at `lead` (1 for a stray byte, so a walk always moves).
size_t Utf8SequenceLength(unsigned char lead);
// The number of code points in UTF-8 text.
size_t Utf8CodePointCount(std::string_view utf8);
// The code point at `pos`, moving `pos` past it by Utf8SequenceLength (never past the end); a
// sequence that is cut off or malformed (overlong, a surrogate, past U+10FFFF) gives U+FFFD.
uint32_t DecodeUtf8(std::string_view utf8, size_t& pos);
// Like DecodeUtf8, but tells a malformed sequence from a real U+FFFD: false for one, and then
// `pos` has moved past one byte only, so the walk resynchronises at the next byte.
bool DecodeValidUtf8(std::string_view utf8, size_t& pos, uint32_t& codePoint);

// The byte offset just after the grapheme cluster that starts at `pos` (the end for pos >= size).
size_t NextGraphemeBoundary(std::string_view utf8, size_t pos);
// The byte offset where the cluster that ends at `pos` starts (0 for pos 0).
size_t PreviousGraphemeBoundary(std::string_view utf8, size_t pos);
// The number of grapheme clusters.
size_t GraphemeCount(std::string_view utf8);
// The first `count` clusters of `utf8`.
std::string_view FirstGraphemes(std::string_view utf8, size_t count);
// Whether a code point joins the cluster before it (marks, joiners, variation selectors, emoji
// modifiers): a run of text is never cut in front of one.
bool ExtendsGrapheme(uint32_t codePoint);

}  // namespace Engine
