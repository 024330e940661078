// A folder made the game folder while the object lives, the former one back when it goes (on an
// assertion's early return as well).
#pragma once
#include <string>

#include "platform/win/rutas.h"

class CCarpetaJuegoMientras {
public:
    explicit CCarpetaJuegoMientras(const std::string& carpeta) : m_sAnterior(GetCarpetaJuego()) { SetCarpetaJuego(carpeta); }
    ~CCarpetaJuegoMientras() { SetCarpetaJuego(m_sAnterior); }
    CCarpetaJuegoMientras(const CCarpetaJuegoMientras&) = delete;
    CCarpetaJuegoMientras& operator=(const CCarpetaJuegoMientras&) = delete;

private:
    const std::string m_sAnterior;
};
