/*
 * Turns JSON text into a checklist and edits it in memory. Load fetches the asset's text and hands
 * it to Parse, which checks the document's outer shape first and then each item by itself, so one
 * bad item costs only that item. Both end in Loaded, which supplies the starting item. The editing
 * methods take positions in textList, which shift after a delete, move or sort.
 */
#include "ads/ToDoList.h"

#include <algorithm>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/core/Debug.h"
#include "platform/core/Resources.h"

namespace {
// Absent keys leave the defaults of TextObject in place. A false result can leave item half
// filled, so the caller must discard it.
bool ReadItem(const nlohmann::json& j, ToDoList::TextObject& item) {
  if (!j.is_object()) return false;
  auto s = j.find("s");
  auto state = j.find("state");
  auto show = j.find("show");
  auto ask = j.find("deleteQuestion");
  if (s != j.end()) {
    if (!s->is_string()) return false;
    item.s = s->get<std::string>();
  }
  if (state != j.end()) {
    // A state that is not a string equals neither word, so it is rejected without a type check of
    // its own.
    if (*state == "Done")
      item.state = ToDoList::TextObject::State::Done;
    else if (*state != "UnChecked")
      return false;
  }
  if (show != j.end()) {
    if (!show->is_boolean()) return false;
    item.show = show->get<bool>();
  }
  if (ask != j.end()) {
    if (!ask->is_boolean()) return false;
    item.deleteQuestion = ask->get<bool>();
  }
  return true;
}
}  // namespace

ToDoList ToDoList::Load(const std::string& asset) {
  const auto text = Resources::Load(asset, kLimits.maxBytes);
  if (!text) {
    Debug::Report(asset + ": the to-do list asset is missing; the list starts with one new item");
    ToDoList list;
    list.Loaded();
    return list;
  }
  return Parse(*text, asset);
}

ToDoList ToDoList::Parse(const std::string& text, const std::string& source) {
  ToDoList list;
  std::string problem;
  const nlohmann::json doc = TryParseJson(text, kLimits, problem);
  if (!problem.empty()) Debug::LogError(source + ": " + problem);
  auto title = doc.is_object() ? doc.find("title") : doc.end();
  auto items = doc.is_object() ? doc.find("textList") : doc.end();
  if (!doc.is_object() || (title != doc.end() && !title->is_string()) || (items != doc.end() && !items->is_array())) {
    Debug::Report(source + ": not a to-do list (an object with a text \"title\" and an array \"textList\")");
  } else {
    if (title != doc.end()) list.title = title->get<std::string>();
    if (items != doc.end()) {
      for (std::size_t i = 0; i < items->size(); ++i) {
        // A fresh item each round keeps values of the previous one from standing in for absent
        // keys.
        TextObject item;
        if (ReadItem((*items)[i], item))
          list.textList.push_back(std::move(item));
        else
          Debug::Report(source + ": textList item " + std::to_string(i) + " is not valid; it is left out");
      }
    }
  }
  // Also covers an array whose items were all left out.
  list.Loaded();
  return list;
}

void ToDoList::Loaded() {
  if (textList.empty()) CreateNewText();
}

void ToDoList::CreateNewText() { textList.emplace_back(); }

void ToDoList::RequestDelete(int id) { textList.at(static_cast<std::size_t>(id)).deleteQuestion = true; }

void ToDoList::DeleteText(int id) { textList.erase(textList.begin() + id); }

void ToDoList::SortText() {
  const std::size_t n = textList.size();
  // Writing pass + 1 < n avoids the unsigned wrap of n - 1 on an empty list. The strict comparison
  // never swaps equal states: Done a, UnChecked b, Done c, UnChecked d becomes b, a, d, c after
  // one pass and b, d, a, c after two.
  for (std::size_t pass = 0; pass + 1 < n; ++pass)
    for (std::size_t i = 0; i + 1 < n; ++i)
      if (textList[i + 1].state < textList[i].state) std::swap(textList[i], textList[i + 1]);
}

void ToDoList::MoveUp(int id) {
  std::swap(textList.at(static_cast<std::size_t>(id)), textList.at(static_cast<std::size_t>(id - 1)));
}

void ToDoList::MoveDown(int id) {
  std::swap(textList.at(static_cast<std::size_t>(id)), textList.at(static_cast<std::size_t>(id + 1)));
}

bool ToDoList::AllDone() const {
  // True for an empty list as well.
  return std::none_of(textList.begin(), textList.end(),
                      [](const TextObject& t) { return t.state == TextObject::State::UnChecked; });
}

void ToDoList::ResetAll() {
  for (TextObject& t : textList) t.state = TextObject::State::UnChecked;
}

void ToDoList::FillAll() {
  for (TextObject& t : textList) t.state = TextObject::State::Done;
}
