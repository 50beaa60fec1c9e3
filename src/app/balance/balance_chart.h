// The balance lab's chart: the win rate of both player strengths (with their 95 %
// intervals) and the match length by level, drawn off screen by the game's renderer.
#pragma once

#include "app/balance/balance_table.h"

#include <string>
#include <vector>

namespace platform {
class Node;
class World;
}  // namespace platform

namespace app {

inline constexpr int kChartWidth = 1600;
inline constexpr int kChartHeight = 1000;

// Builds the chart as interface nodes under a screen canvas of kChartWidth x kChartHeight
// reference pixels; returns the canvas node.
platform::Node& buildBalanceChart(platform::World& world, const std::vector<LevelRow>& rows);

// Draws it into a PNG file. False, with the reason, when there is no renderer in this build
// or the file cannot be written.
bool writeBalanceChart(const std::vector<LevelRow>& rows, const std::string& path, std::string* error);

}  // namespace app
