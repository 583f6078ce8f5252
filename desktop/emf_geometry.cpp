/*
 * Builds curve outlines and combines transforms for the record player. AppendArc cuts a sweep into
 * pieces of at most a quarter turn and gives each one cubic curve, its control points laid along
 * the tangents at both ends. Ellipses and rounded rectangles are arcs followed by a close. Angles
 * are the ellipse's own parameter, not the direction seen from the centre, so a ray must go
 * through AngleToward first.
 */
#include "desktop/emf_geometry.h"

#include <algorithm>
#include <cmath>

namespace lumo::emf {

namespace {

constexpr double kPi = 3.14159265358979323846;

// The derivative of Ellipse::At by the angle.
Point Tangent(const Ellipse& e, double angle) {
  return {-e.rx * std::sin(angle), -e.ry * std::cos(angle)};
}

}  // namespace

bool Matrix::Finite() const {
  for (double v : {m11, m12, m21, m22, dx, dy})
    if (!std::isfinite(v)) return false;
  return true;
}

Matrix Then(const Matrix& a, const Matrix& b) {
  Matrix r;
  r.m11 = a.m11 * b.m11 + a.m12 * b.m21;
  r.m12 = a.m11 * b.m12 + a.m12 * b.m22;
  r.m21 = a.m21 * b.m11 + a.m22 * b.m21;
  r.m22 = a.m21 * b.m12 + a.m22 * b.m22;
  // The first shift also passes through the second matrix: a shift by 3 followed by a doubling
  // gives dx = 6.
  r.dx = a.dx * b.m11 + a.dy * b.m21 + b.dx;
  r.dy = a.dx * b.m12 + a.dy * b.m22 + b.dy;
  return r;
}

Point Ellipse::At(double angle) const {
  return {centre.x + rx * std::cos(angle), centre.y - ry * std::sin(angle)};
}

double AngleToward(const Ellipse& e, Point toward) {
  const double ray = std::atan2(-(toward.y - e.centre.y), toward.x - e.centre.x);
  // With rx 2 and ry 1 a ray at 45 degrees becomes atan2(2, 1), about 63.4 degrees, where At gives
  // equal offsets in x and y.
  return std::atan2(e.rx * std::sin(ray), e.ry * std::cos(ray));
}

void AppendArc(const Ellipse& e, double start, double sweep, bool move_first, Path* path) {
  if (!std::isfinite(start) || !std::isfinite(sweep)) return;
  sweep = std::max(-2 * kPi, std::min(2 * kPi, sweep));
  // The small allowance keeps a sweep of exactly a quarter turn from rounding up to two pieces;
  // 225 degrees gives three of 75.
  const int pieces = std::max(1, static_cast<int>(std::ceil(std::fabs(sweep) / (kPi / 2) - 1e-9)));
  const double step = sweep / pieces;
  const double k = 4.0 / 3.0 * std::tan(step / 4);
  PathStep first;
  first.kind = move_first || path->empty() ? PathStep::Kind::kMove : PathStep::Kind::kLine;
  first.to = e.At(start);
  path->push_back(first);
  double a = start;
  for (int i = 0; i < pieces; ++i) {
    const double b = a + step;
    const Point p0 = e.At(a), p3 = e.At(b);
    const Point t0 = Tangent(e, a), t3 = Tangent(e, b);
    PathStep curve;
    curve.kind = PathStep::Kind::kCurve;
    curve.via1 = {p0.x + k * t0.x, p0.y + k * t0.y};
    curve.via2 = {p3.x - k * t3.x, p3.y - k * t3.y};
    curve.to = p3;
    path->push_back(curve);
    a = b;
  }
}

void AppendEllipse(const Ellipse& e, Path* path) {
  AppendArc(e, 0, 2 * kPi, true, path);
  path->push_back({PathStep::Kind::kClose, {}, {}, {}});
}

void AppendRoundRect(double left, double top, double right, double bottom, double rx, double ry,
                     Path* path) {
  rx = std::min(std::fabs(rx), (right - left) / 2);
  ry = std::min(std::fabs(ry), (bottom - top) / 2);
  if (rx <= 0 || ry <= 0) {
    path->push_back({PathStep::Kind::kMove, {left, top}, {}, {}});
    for (Point p : {Point{right, top}, Point{right, bottom}, Point{left, bottom}})
      path->push_back({PathStep::Kind::kLine, p, {}, {}});
    path->push_back({PathStep::Kind::kClose, {}, {}, {}});
    return;
  }
  // Each corner a quarter of the ellipse, anticlockwise from the top right.
  const Ellipse corners[4] = {{{right - rx, top + ry}, rx, ry},
                              {{left + rx, top + ry}, rx, ry},
                              {{left + rx, bottom - ry}, rx, ry},
                              {{right - rx, bottom - ry}, rx, ry}};
  // Only the first arc moves; the others begin with a line, which draws the straight side between
  // two corners, and the close draws the right side.
  for (int i = 0; i < 4; ++i) AppendArc(corners[i], i * kPi / 2, kPi / 2, i == 0, path);
  path->push_back({PathStep::Kind::kClose, {}, {}, {}});
}

Path Transformed(const Path& path, const Matrix& m) {
  Path out = path;
  for (PathStep& s : out) {
    s.to = m.Apply(s.to);
    s.via1 = m.Apply(s.via1);
    s.via2 = m.Apply(s.via2);
  }
  return out;
}

}  // namespace lumo::emf
