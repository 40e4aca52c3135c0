// The runtime's Slovak texts, in the code page in force. A number that has no text gives the empty
// one. Under 895 a result stays valid for good; under 852 the last two results do.
#pragma once

#include "hostapi/bytes.h"

namespace makcen::nation {

const char* nation_weekday_name(Word weekday);  // 1 is Sunday
const char* nation_month_name(Word month);
const char* nation_yes_no_letters();
const char* nation_short_version();
const char* nation_version_text(Word long_form);
const char* nation_error_text(Word code);

// A text stored in Kamenický as it is to be shown. A converted one is cut to 80 bytes.
const char* nation_display_text(const char* stored);

// Host-callable, without a name: posts the message that parameter 1 numbers.
void nation_message_text();

}  // namespace makcen::nation
