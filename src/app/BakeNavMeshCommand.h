#pragma once
// `quillfen bake-navmesh`: bakes the navmesh of every arena asset and stores it where arena loads
// look for it, <asset folder>/navmesh/Environment_<n>.navmesh (NavMeshBakeFile.h). Run it after
// changing an arena file or the bake; a test fails while the stored bakes are out of date. Each
// file is written beside its target and renamed over it, so a failed write leaves the old file
// whole. Exit 0 when every arena was stored; 1 when one failed (the others are still stored).
#include <iosfwd>
#include <string>

#include "app/AppOptions.h"

int RunBakeNavMeshCommand(const AppOptions& options, std::ostream& out, std::ostream& err);
// The stored bake of arena `index` as the command writes it, from a fresh bake; empty with
// `error` set when the arena does not load or does not bake.
std::string BakeArenaNavMesh(int index, std::string& error);
