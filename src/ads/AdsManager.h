#pragma once
// Shortcuts for interface code. Every one but ProbabilityCheck and Unload_Resources drops any
// failure of its call: a missing facade or logger skips it quietly.
#include <functional>
#include <string_view>

class AdsManager {
 public:
  static void Interstitial_Ad();
  static void Rewarded_Ad(std::function<void()> m_Reward);
  static void Analytics(std::string_view str);
  static void Rate_Us();
  // hasProbility: on about half of the calls only.
  static void ShowNativeRating(bool hasProbility);
  // True with probability `val`.
  static bool ProbabilityCheck(float val);
  static void MoreGames();
  // Hands the heap's free memory back to the system.
  static void Unload_Resources();
};
