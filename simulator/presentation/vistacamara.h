// The view a frame is drawn from: the match camera's engine camera with its eye kept out of the stands.
#pragma once

class CGFX3DCamera;
class CSimulador;

// A low eye (under 20 m) whose sight line from a target on or near the pitch meets a solid face of
// the stadium is inside a stand or behind it (a restart framing or a shot placed 10 m beyond a line
// can put it there): the view would look out through the risers, the faces around the eye cut open.
// It is drawn in along that line to just before the first face; along the same line the heading
// stays, and a zoom (the height the view spans at the target) frames the target as it did. A higher
// eye (the fixed and pitch-side cameras) looks over the stands and stays, as does an eye that sees
// its target. Nothing without a stadium.
void OjoFueraDeLasGradas(const CSimulador& s, CGFX3DCamera& c);

// A high eye beyond the pitch (the fixed and pitch-side cameras, 20 m up and more) that looks down at
// play near its own touchline or goal line sees the stand below it across the frame's lower part.
// As a broadcaster tilts up, the view turns up about the eye, its bearing and zoom kept, until the
// frame's lower edge meets the ground no further out than a few metres beyond the lines; never so
// far that the ball leaves the lower part of the frame. Not during the director's shots, which
// choose their own view.
void EncuadreSobreLasGradas(const CSimulador& s, CGFX3DCamera& c);
