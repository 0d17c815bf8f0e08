// SPDX-License-Identifier: MIT
// A lookup file that answers each look-up of the sample VIN, and of the truck VIN
// 1GCEK14T?XE123456, with "section/key", so a field shows which entry it was read from.
#pragma once

#include <string_view>

inline constexpr std::string_view kTaggedLookupFile =
    "[1]\n1=1/1\n[2]\nG=2/G\n[3]\n1=3/1\nC=3/C\n[VIN_SYSTEM]\n1=VS/1\n2=VS/2\n"
    "[45]\nJS=45/JS\n[6]\n5=6/5\n[7]\n2=7/2\n"
    "[8_1]\nM=8_1/M\n[8_2]\nM=8_2/M\n[8_3]\nM=8_3/M\n[8_4]\nM=8_4/M\n[8_6]\nM=8_6/M\n"
    "[4_1]\nE=4_1/E\n[4_2]\nE=4_2/E\n[5]\nK=5/K\n[6B]\n1=6B/1\n[7B]\n4=7B/4\n"
    "[8B_1]\nT=8B_1/T\n[8B_2]\nT=8B_2/T\n[8B_3]\nT=8B_3/T\n[8B_4]\nT=8B_4/T\n[8B_6]\nT=8B_6/T\n"
    "[10]\nW=10/W\nX=10/X\n[11]\n8=11/8\nE=11/E\n";
