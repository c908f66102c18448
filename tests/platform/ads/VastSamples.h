#pragma once
// Documents and pictures a loopback ad server serves in the tests and benchmarks.
#include <stb_image_write.h>

#include <string>
#include <vector>

// A PNG of one colour, `width` x `height` texels.
inline std::string SolidPng(int width, int height) {
  std::vector<unsigned char> rgba(static_cast<std::size_t>(width * height * 4), 200);
  std::string out;
  stbi_write_png_to_func([](void* context, void* data,
                            int size) { static_cast<std::string*>(context)->append(static_cast<char*>(data), size); },
                         &out, width, height, 4, rgba.data(), width * 4);
  return out;
}

// An InLine ad showing the picture at `imageUrl`, with `count` Impression addresses
// `impressionBase?n=<i>` (which a test's server may leave unanswered).
inline std::string VastWithImpressions(const std::string& impressionBase, int count, const std::string& imageUrl) {
  std::string impressions;
  for (int i = 0; i < count; ++i)
    impressions += "<Impression>" + impressionBase + "?n=" + std::to_string(i) + "</Impression>";
  return "<VAST version=\"4.2\"><Ad><InLine><AdTitle>t</AdTitle>" + impressions +
         "<Creatives><Creative><NonLinearAds><NonLinear><StaticResource creativeType=\"image/png\">" + imageUrl +
         "</StaticResource></NonLinear></NonLinearAds></Creative></Creatives></InLine></Ad></VAST>";
}
