// The swept-sphere contact test shared by the rigid models and the scene maps.
#pragma once
#include "platform/lienzo/3d/geometria.h"

// Kinds of contact.
enum : int {
    kChoqueNinguno = 0,  // no hit
    kChoqueCara = 1,     // the sphere met a face
    kChoqueArista = 2,   // the sphere met an edge or a corner
};

// A contact along a move: its share t of the move (0..1), its kind, the
// normal pointing back at the sphere and the touched point.
struct SContacto3D {
    float t = 2.0f;
    int tipo = kChoqueNinguno;
    C3DPoint normal;
    C3DPoint punto;  // the touched point of the triangle
};

// A sphere of radius r at `centro` moving by `v`, against one triangle: the
// earliest face contact is kept in `cara`, the earliest edge or corner contact
// in `borde` (each only when earlier than what they hold). A sphere that
// already overlaps an edge or corner does not meet it again.
void ChocaEsferaTriangulo(const C3DPoint& centro, const C3DPoint& v, float r, const C3DPoint& a, const C3DPoint& b,
                          const C3DPoint& c3, SContacto3D& cara, SContacto3D& borde);

// Moves the sphere to the contact and answers its velocity: mode 0 reverses
// the part along the normal and scales it by `factor`; other modes scale the
// whole velocity by `factor`.
void RespondeContacto3D(const SContacto3D& c, C3DPoint& pos, C3DPoint& vel, float factor, int modo);

// The contact that counts of a face and an edge contact: the earlier one, the
// face when both come at the same moment (an edge inside a flat face).
const SContacto3D& ContactoAnterior3D(const SContacto3D& cara, const SContacto3D& borde);
