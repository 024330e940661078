// Value types of the engine's drawing: colour, point, size and rectangle.
#pragma once
#include <algorithm>
#include <cstdint>

// A colour: red, green, blue, or none. Packed as 0x00RRGGBB; the all-ones
// value (0xFFFFFFFF, -1) means "no colour" (a window without a background, a
// text drawn in the context's colour). A packed value is taken unchanged.
class CColor {
public:
    constexpr CColor() = default;
    constexpr CColor(int r, int g, int b)
        : m_nValor((static_cast<uint32_t>(r & 0xFF) << 16) | (static_cast<uint32_t>(g & 0xFF) << 8) |
                   static_cast<uint32_t>(b & 0xFF))
    {
    }
    // Packed 0x00RRGGBB, or -1 / 0xFFFFFFFF for none. Bits 24..31 of any other
    // value are dropped.
    constexpr CColor(uint32_t packed) : m_nValor(packed == kNinguno ? kNinguno : (packed & 0xFFFFFF)) {}
    constexpr CColor(int packed) : CColor(static_cast<uint32_t>(packed)) {}

    static constexpr uint32_t kNinguno = 0xFFFFFFFFu;
    static constexpr CColor Ninguno() { return CColor(kNinguno); }

    constexpr bool EsNinguno() const { return m_nValor == kNinguno; }
    constexpr uint8_t R() const { return static_cast<uint8_t>(m_nValor >> 16); }
    constexpr uint8_t G() const { return static_cast<uint8_t>(m_nValor >> 8); }
    constexpr uint8_t B() const { return static_cast<uint8_t>(m_nValor); }
    // 0x00RRGGBB, or 0xFFFFFFFF for none.
    constexpr uint32_t Valor() const { return m_nValor; }
    // Grey level of the colour (0..255), used when drawing into 8-bit pictures.
    constexpr uint8_t Gris() const { return static_cast<uint8_t>((R() * 77 + G() * 150 + B() * 29) >> 8); }

    constexpr bool operator==(const CColor&) const = default;

private:
    uint32_t m_nValor = 0;  // black
};

struct CPunto {
    int x = 0;
    int y = 0;
    constexpr CPunto() = default;
    constexpr CPunto(int px, int py) : x(px), y(py) {}
    constexpr bool operator==(const CPunto&) const = default;
    constexpr CPunto operator+(const CPunto& o) const { return CPunto(x + o.x, y + o.y); }
    constexpr CPunto operator-(const CPunto& o) const { return CPunto(x - o.x, y - o.y); }
};

// A width and a height in pixels.
struct CTamano {
    int cx = 0;
    int cy = 0;
    constexpr CTamano() = default;
    constexpr CTamano(int w, int h) : cx(w), cy(h) {}
    constexpr bool operator==(const CTamano&) const = default;
};

// A rectangle; right and bottom are exclusive (a rectangle (0,0)-(800,600) is
// 800 by 600 pixels).
struct CRectangulo {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    constexpr CRectangulo() = default;
    constexpr CRectangulo(int l, int t, int r, int b) : left(l), top(t), right(r), bottom(b) {}
    constexpr CRectangulo(const CPunto& p, const CTamano& s) : left(p.x), top(p.y), right(p.x + s.cx), bottom(p.y + s.cy) {}

    constexpr int Width() const { return right - left; }
    constexpr int Height() const { return bottom - top; }
    constexpr CTamano Size() const { return CTamano(Width(), Height()); }
    constexpr CPunto TopLeft() const { return CPunto(left, top); }
    // Empty when it holds no pixel (also when it is inverted).
    constexpr bool IsEmpty() const { return right <= left || bottom <= top; }
    constexpr bool Contiene(const CPunto& p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
    // True when `r` lies wholly inside this rectangle (an empty `r` always does).
    constexpr bool Contiene(const CRectangulo& r) const
    {
        return r.IsEmpty() || (r.left >= left && r.top >= top && r.right <= right && r.bottom <= bottom);
    }
    constexpr CRectangulo Desplazado(int dx, int dy) const { return CRectangulo(left + dx, top + dy, right + dx, bottom + dy); }
    // Common part; an empty rectangle when they do not meet.
    constexpr CRectangulo Interseccion(const CRectangulo& o) const
    {
        CRectangulo r(std::max(left, o.left), std::max(top, o.top), std::min(right, o.right), std::min(bottom, o.bottom));
        return r.IsEmpty() ? CRectangulo() : r;
    }
    // Smallest rectangle holding both; an empty one does not count.
    constexpr CRectangulo Union(const CRectangulo& o) const
    {
        if (IsEmpty())
            return o.IsEmpty() ? CRectangulo() : o;
        if (o.IsEmpty())
            return *this;
        return CRectangulo(std::min(left, o.left), std::min(top, o.top), std::max(right, o.right), std::max(bottom, o.bottom));
    }
    constexpr bool operator==(const CRectangulo&) const = default;
};
