// The geometry an enhanced metafile's records need: affine transforms in
// the form of GDI's XFORM, and the outlines of ellipses, rounded rectangles
// and elliptic arcs as cubic curves. Angles run anticlockwise as seen on the
// screen (whose y axis points down), as GDI's arc direction does.
#pragma once

#include "desktop/emf_canvas.h"

namespace lumo::emf {

// x' = x * m11 + y * m21 + dx, y' = x * m12 + y * m22 + dy.
struct Matrix {
  double m11 = 1, m12 = 0, m21 = 0, m22 = 1, dx = 0, dy = 0;

  Point Apply(Point p) const { return {p.x * m11 + p.y * m21 + dx, p.x * m12 + p.y * m22 + dy}; }
  Point ApplyLinear(Point v) const { return {v.x * m11 + v.y * m21, v.x * m12 + v.y * m22}; }
  double Determinant() const { return m11 * m22 - m12 * m21; }
  // No turn and no shear: rectangles stay rectangles along the axes.
  bool AxisAligned() const { return m12 == 0 && m21 == 0; }
  bool Finite() const;
};

// `first` applied, then `then`.
Matrix Then(const Matrix& first, const Matrix& then);

// An axis-aligned ellipse: its centre and radii.
struct Ellipse {
  Point centre;
  double rx = 0, ry = 0;
  Point At(double angle) const;
};

// The angle on the ellipse where the ray from its centre through `toward`
// meets it, as GDI finds an arc's ends from its radial points.
double AngleToward(const Ellipse& e, Point toward);

// Appends the arc from `start` through `sweep` radians (positive
// anticlockwise) as curves of at most a quarter turn each; a move to its
// first point when `move_first`, else a line to it when the path has a
// figure open.
void AppendArc(const Ellipse& e, double start, double sweep, bool move_first, Path* path);

// A closed outline of the whole ellipse.
void AppendEllipse(const Ellipse& e, Path* path);

// A closed outline of the rectangle from (left, top) to (right, bottom)
// with corners of the ellipse rx by ry (clamped to half the sides).
void AppendRoundRect(double left, double top, double right, double bottom, double rx, double ry,
                     Path* path);

// The path with every point put through the transform.
Path Transformed(const Path& path, const Matrix& m);

}  // namespace lumo::emf
