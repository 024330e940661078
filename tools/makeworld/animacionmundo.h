// Animated pictures of the sample world: frame lists written as GIF animations (the pictures and
// their masks), and the staff members' faces that blink, speak and smile.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "tools/makeworld/caramundo.h"
#include "tools/makeworld/imagenmundo.h"

struct SFotogramaMundo {
    CImagenMundo imagen;
    CImagenMundo mascara;
    int centesimas = 10;  // how long the frame shows
};

// The bytes of a GIF animation of the frames (each with its own palette); empty without frames or
// when a frame's size differs from the first's.
std::vector<uint8_t> GifAnimadoMundo(const std::vector<CImagenMundo>& fotogramas, const std::vector<int>& centesimas);

// Writes the pictures' animation at `ruta` and the masks' at `rutaMascara` (folders made), counting
// both in `contador`. False when a file cannot be written.
bool GrabarAnimacionMundo(const std::string& ruta, const std::string& rutaMascara,
                          const std::vector<SFotogramaMundo>& fotogramas, int& contador);

// The club staff: nine members, one face each (the same in the hub's tabs, the messages and the
// staff pictures), from the tab kinds 0..8.
constexpr int kNumEmpleadosMundo = 9;
SRasgosCara RasgosEmpleadoMundo(int tipo);
// The colour of a member's tab and his pictures' ground.
SColorMundo ColorEmpleadoMundo(int tipo);

// What a clip of a staff member shows.
enum class EClipEmpleado { Parpadeo, Habla, Sonrisa, Niega, Asiente, Mira };
// The frames of a member's face in a box of that size on his ground colour (or on a transparent
// ground, with the mask, when `recortada`): the still face, the clip, the still face again.
std::vector<SFotogramaMundo> AnimacionEmpleadoMundo(int tipo, int ancho, int alto, EClipEmpleado clip, bool recortada);
