// The 3D interfaces and devices that the engine offers to the match configuration: their list,
// descriptions, texture memory, filter levels, display modes, and whether 3D can be used at all.
#pragma once
#include <cstdint>

// One display mode of a device.
struct CGFXModoPantalla {
    int ancho;
    int alto;
    int profundidad;  // bits per pixel
};

// A 3D device of an interface.
class CGFXDevice3D {
public:
    virtual ~CGFXDevice3D() = default;
    // Texture memory in bytes.
    virtual uint32_t GetTextureMemory() const = 0;
    // Whether the device filters textures at a level: 1 bilinear, 2
    // mip-mapping, 3 trilinear.
    virtual bool SupportsFilter(int nivel) const = 0;
    // Whether the device can smooth edges (antialiasing).
    virtual bool SupportsAntialias() const = 0;
    virtual int GetNumModes() const = 0;
    // Mode i (0..count-1); a mode of zeros outside.
    virtual CGFXModoPantalla GetMode(int i) const = 0;
};

// A graphics interface: 0 and 1 the software renderers, 2 and 3 hardware ones.
class CGFX_API {
public:
    virtual ~CGFX_API() = default;
    virtual int GetNumDevices() const = 0;
    // The description of device i ("" outside).
    virtual const char* GetDescDevice(int i) const = 0;
    // Device i, or null when absent.
    virtual CGFXDevice3D* GetDevice(int i) = 0;
};

// The interfaces the engine offers. The engine's own list offers none and
// says 3D cannot be used; a renderer (or a test) installs another list.
class CGFXListaAPIs {
public:
    virtual ~CGFXListaAPIs() = default;
    static constexpr int kNumAPIs = 4;
    // Interface i (0..3), or null when it does not exist.
    virtual CGFX_API* GetAPI(int i);
    virtual bool Is3DOK() const;
};

// The list in use (never null); installing null puts the engine's own back.
CGFXListaAPIs& GFXListaAPIs();
void GFXPonerListaAPIs(CGFXListaAPIs* lista);
