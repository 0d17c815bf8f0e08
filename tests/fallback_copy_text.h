// SPDX-License-Identifier: MIT
// The copy text of the sample VIN (the Test button's) decoded with a lookup file
// that holds none of its values: every value the fallback text, the serial from
// the VIN. The form model's tests and both windows' tests copy it.
#pragma once

#include <string_view>

namespace zodavavi::cases {

inline constexpr std::string_view kSampleFallbackCopyText = "VIN（17digit）:1G1JS52MXW8904713\r\n"
                                                            "VIN SYSTEM:不明\r\n"
                                                            "COUNTRY:不明\r\n"
                                                            "MANUFACTUER:不明\r\n"
                                                            "MAKE:不明\r\n"
                                                            "CAR LINE/SERIES:不明\r\n"
                                                            "RESTRAINT SYSTEM:不明\r\n"
                                                            "RPO CODE:不明\r\n"
                                                            "NO. OF CYLINDERS:不明\r\n"
                                                            "ENGINE DISPLACEMENT LITERS:不明\r\n"
                                                            "FUEL SYSTEM:不明\r\n"
                                                            "PRODUCT IN:不明\r\n"
                                                            "MODEL YEAR:不明\r\n"
                                                            "ASSEMBLY PLANT:不明\r\n"
                                                            "SEQUENTIAL NO.:904713\r\n";

} // namespace zodavavi::cases
