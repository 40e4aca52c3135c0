// SETCP, and the module's host-callable routines that are registered under no name.
#pragma once

namespace makcen::nation {

// SETCP() -> nCodePage
// SETCP(nCodePage [, xFont [, nKeyboardMode]]) -> lSuccess
void SETCP();

// Whether a text begins with N or with A, in either case.
void nation_is_no_answer();
void nation_is_yes_answer();

// Each gives a converted copy of a text; one passed by reference is converted in place, and the
// result is its length.
void nation_strip_accents();  // reads the text in the code page in force
void nation_strip_accents_895();
void nation_strip_accents_852();
void nation_895_to_852();
void nation_852_to_895();

// The CT_ bits of a character code, or those of all characters of a text together.
void nation_class_bits();

// The code page that DOS has active, or -1.
void nation_dos_code_page();

}  // namespace makcen::nation
