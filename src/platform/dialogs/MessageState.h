#pragma once
// The answer a native popup delivers to its completion listeners.
enum class MessageState { OK = 0, YES = 1, NO = 2, RATED = 3, REMIND = 4, DECLINED = 5, CLOSED = 6 };
