#pragma once
// What every headless command sets up first in its engine: the game's scenes, a store, the seed
// of the random numbers and, when asked, the trace file with the scene, store and screen events.
#include <cstdint>
#include <iosfwd>
#include <optional>

#include "app/AppOptions.h"

class Engine;

// Plain runs keep the data folder's store unless --memory-store; matches and the flow play on a
// throw-away store unless --data-dir names one.
enum class DefaultStore { DataFolder, ThrowAway };

// Returns the seed in use (--seed, or one from the system), or nothing when the trace file cannot
// be made (one line went to `err`; the run exits 2, as for any bad argument).
std::optional<std::uint32_t> SetUpHeadlessGame(Engine& engine, const AppOptions& options, DefaultStore store,
                                               std::ostream& err);

// After a run: when the store could not keep a change, says so and why on `err` ("progress
// could not be saved: the disk is full") and returns true; the run then exits 1.
bool ReportUnsavedProgress(const Engine& engine, std::ostream& err);
// After a run that went well: 0, or 1 with one line on `err` for each of a trace that could not be
// written in full and progress that could not be saved.
int HeadlessExitCode(const Engine& engine, const AppOptions& options, std::ostream& err);
