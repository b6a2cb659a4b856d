#pragma once
// What every fuzz target sets up once before the first input.

namespace fuzz {

// Drops Qt's warnings: malformed input makes Qt complain on nearly every run, and printing those
// slows the fuzzer down many times over.
void silenceQt();

// Starts an offscreen QGuiApplication that lives as long as the process; fonts need one.
void startGui();

}  // namespace fuzz
