// What a ranking gave, place by place: its teams and their points.
#pragma once
#include <vector>

#include "rules/standings_ranking.h"

inline std::vector<int> TeamsOf(const std::vector<Place>& places) {
  std::vector<int> teams;
  for (const Place& p : places) teams.push_back(p.team);
  return teams;
}

inline std::vector<float> PointsOf(const std::vector<Place>& places) {
  std::vector<float> points;
  for (const Place& p : places) points.push_back(p.points);
  return points;
}
