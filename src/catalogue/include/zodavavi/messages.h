// SPDX-License-Identifier: MIT
// The messages the program shows: in the window's message boxes, and on the
// command line beside a VIN it cannot decode. One text for both, so they say
// the same. All inline here; no file defines more of them.
#pragma once

#include <string_view>

namespace zodavavi {

// No lookup file at the path the decoding reads.
inline constexpr std::string_view kNoLookupFileMessage = "Iniファイルがありません";

// A VIN whose check character is wrong. Its lines end in CR LF, as the window's
// message box shows them.
inline constexpr std::string_view kWrongVinMessage =
    "VINが間違っています。下記を参考にもう一度入力してください。\r\n\n"
    "・桁数は17桁ですか？\r\n"
    "・VINで使用されるアルファベットに\"I\"と\"Q\"は存在しません。\r\n"
    "・アルファベットの\"O\"と数字の\"0\"を間違ってませんか？";

} // namespace zodavavi
