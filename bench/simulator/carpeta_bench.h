// A temporary game folder for a benchmark: made under the system's temporary folder and set as the
// game folder; removed, with the former game folder back, when it goes.
#pragma once
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/win/rutas.h"

class CCarpetaTemporalBench {
public:
    explicit CCarpetaTemporalBench(const char* prefijo)
    {
        m_Carpeta = std::filesystem::temp_directory_path() / (prefijo + std::to_string(::getpid()));
        std::filesystem::create_directories(m_Carpeta);
        m_sAnterior = GetCarpetaJuego();
        SetCarpetaJuego(m_Carpeta.string());
    }
    ~CCarpetaTemporalBench()
    {
        SetCarpetaJuego(m_sAnterior);
        std::error_code ec;
        std::filesystem::remove_all(m_Carpeta, ec);
    }
    CCarpetaTemporalBench(const CCarpetaTemporalBench&) = delete;
    CCarpetaTemporalBench& operator=(const CCarpetaTemporalBench&) = delete;

private:
    std::filesystem::path m_Carpeta;
    std::string m_sAnterior;
};
