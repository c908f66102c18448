// The ad integration checklist's parser on any text, and a sort of what it kept.
#include <cstddef>
#include <cstdint>
#include <string>

#include "ads/ToDoList.h"
#include "platform/core/Debug.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  LogCapture quiet;
  ToDoList list = ToDoList::Parse(std::string(reinterpret_cast<const char*>(data), size), "fuzz.json");
  list.SortText();
  (void)list.AllDone();
  return 0;
}
