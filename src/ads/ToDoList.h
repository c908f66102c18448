#pragma once
// The checklist of the ad integration work, a data asset ("ads/ToDoList", a JSON object with a
// "title" and a "textList" of {"s", "state" ("UnChecked" or "Done"), "show", "deleteQuestion"}).
// A list that loads empty gets one new item. A missing or broken asset is named in an error and
// gives the default list.
#include <string>
#include <vector>

#include "platform/core/JsonReader.h"

class ToDoList {
 public:
  // Far above a working checklist: 64 kB of text, 4 levels, texts of at most 4 kB, 1024 items.
  static constexpr JsonLimits kLimits{.maxBytes = 64u << 10, .maxDepth = 4, .maxTextBytes = 4096, .maxEntries = 1024};

  struct TextObject {
    enum class State { UnChecked = 0, Done = 1 };
    std::string s = "empty content item";
    State state = State::UnChecked;
    bool show = true;
    bool deleteQuestion = false;
  };

  std::string title = "Kelmor Ads To Do List";
  std::vector<TextObject> textList;

  static ToDoList Load(const std::string& asset = "ads/ToDoList");
  // The list read from a document's text; `source` names it in messages.
  static ToDoList Parse(const std::string& text, const std::string& source);

  void CreateNewText();
  void RequestDelete(int id);
  void DeleteText(int id);
  // UnChecked items first; items of one state keep their order.
  void SortText();
  // The caller passes only 1 .. count - 1 to MoveUp and 0 .. count - 2 to MoveDown.
  void MoveUp(int id);
  void MoveDown(int id);
  bool AllDone() const;
  void ResetAll();
  void FillAll();

 private:
  void Loaded();
};
