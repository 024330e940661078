// The engine's list of 3D interfaces backed by the OpenGL device: interface 2 with its one device, modes and filter levels.
#pragma once
#include "platform/lienzo/gfx/api3d.h"

// Interface 2 (the hardware renderer the match configuration asks for) has
// the one 3D device: texture memory reported as 64 MB, filter levels 1 to 3,
// no antialiasing, the display modes of CGFX3DDevice. The other interfaces
// are absent. 3D can be used when an OpenGL 3.3 context can be made; where
// none can, interface 2 is absent too and the list offers no device.
class CListaAPIsGL : public CGFXListaAPIs {
public:
    CGFX_API* GetAPI(int i) override;
    bool Is3DOK() const override;
};

// Installs the OpenGL list as the engine's (the program does it at start).
void GFXInstalaAPIsGL();
