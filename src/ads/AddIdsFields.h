#pragma once
// AddIds' fields in their declaration order, each with its name and, for a text field, its value
// now (none for the two numbers): what the ads test panel lists, a row per field index.
#include <optional>
#include <string>
#include <vector>

struct AddIdsField {
  std::string name;
  std::optional<std::string> text;
};

std::vector<AddIdsField> AddIdsFields();
