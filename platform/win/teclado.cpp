// Asynchronous key state from the X11 keymap (loaded at run time) or from KLB_KEYS.
#include "platform/win/teclado.h"

#include <dlfcn.h>

#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>

namespace {

constexpr int16_t kPulsada = INT16_MIN;  // bit 15

// The few X11 entry points needed, with the display as an opaque pointer.
using FnAbrir = void* (*)(const char*);
using FnCerrar = int (*)(void*);
using FnMapa = int (*)(void*, char[32]);
using FnCodigo = unsigned char (*)(void*, unsigned long);

struct ConexionX11 {
    void* biblioteca = nullptr;
    FnAbrir abrir = nullptr;
    FnCerrar cerrar = nullptr;
    FnMapa mapa = nullptr;
    FnCodigo codigo = nullptr;
    void* pantalla = nullptr;
    std::string nombre;         // DISPLAY value the connection was made for
    bool intentado = false;     // an attempt for `nombre` was made
};

std::mutex& CerrojoX11()
{
    static std::mutex cerrojo;
    return cerrojo;
}

ConexionX11& Conexion()
{
    static ConexionX11 conexion;
    return conexion;
}

bool CargarBiblioteca(ConexionX11& x)
{
    if (x.biblioteca)
        return true;
    void* lib = ::dlopen("libX11.so.6", RTLD_NOW | RTLD_LOCAL);
    if (!lib)
        return false;
    x.abrir = reinterpret_cast<FnAbrir>(::dlsym(lib, "XOpenDisplay"));
    x.cerrar = reinterpret_cast<FnCerrar>(::dlsym(lib, "XCloseDisplay"));
    x.mapa = reinterpret_cast<FnMapa>(::dlsym(lib, "XQueryKeymap"));
    x.codigo = reinterpret_cast<FnCodigo>(::dlsym(lib, "XKeysymToKeycode"));
    if (!x.abrir || !x.cerrar || !x.mapa || !x.codigo) {
        ::dlclose(lib);
        x = ConexionX11{};
        return false;
    }
    x.biblioteca = lib;
    return true;
}

// X11 key symbols of a virtual key: up to two (left and right variants).
int Simbolos(int vk, unsigned long simbolos[2])
{
    auto uno = [&](unsigned long s) { simbolos[0] = s; return 1; };
    auto dos = [&](unsigned long a, unsigned long b) { simbolos[0] = a; simbolos[1] = b; return 2; };
    if (vk >= '0' && vk <= '9')
        return uno(static_cast<unsigned long>(vk));                  // XK_0..XK_9
    if (vk >= 'A' && vk <= 'Z')
        return uno(static_cast<unsigned long>(vk - 'A' + 'a'));      // XK_a..XK_z
    if (vk >= 96 && vk <= 105)
        return uno(0xFFB0ul + static_cast<unsigned long>(vk - 96));  // XK_KP_0..XK_KP_9
    if (vk >= 0x70 && vk <= 0x7B)
        return uno(0xFFBEul + static_cast<unsigned long>(vk - 0x70));  // XK_F1..XK_F12
    switch (vk) {
    case 0x08: return uno(0xFF08);  // Backspace
    case 0x09: return uno(0xFF09);  // Tab
    case 0x0D: return uno(0xFF0D);  // Enter
    case 0x1B: return uno(0xFF1B);  // Escape
    case 0x20: return uno(0x0020);  // space
    case 0x21: return uno(0xFF55);  // PgUp
    case 0x22: return uno(0xFF56);  // PgDn
    case 0x23: return uno(0xFF57);  // End
    case 0x24: return uno(0xFF50);  // Home
    case 0x25: return uno(0xFF51);  // left
    case 0x26: return uno(0xFF52);  // up
    case 0x27: return uno(0xFF53);  // right
    case 0x28: return uno(0xFF54);  // down
    case 0x2D: return uno(0xFF63);  // Insert
    case 0x2E: return uno(0xFFFF);  // Delete
    case 0x10: return dos(0xFFE1, 0xFFE2);  // Shift
    case 0x11: return dos(0xFFE3, 0xFFE4);  // Control
    case 0x12: return dos(0xFFE9, 0xFFEA);  // Alt
    case 0xA0: return uno(0xFFE1);
    case 0xA1: return uno(0xFFE2);
    case 0xA2: return uno(0xFFE3);
    case 0xA3: return uno(0xFFE4);
    case 0xA4: return uno(0xFFE9);
    case 0xA5: return uno(0xFFEA);
    default: return 0;
    }
}

// 1 down, 0 up, -1 when the display cannot be asked.
int TeclaX11(const char* nombrePantalla, int vk)
{
    std::lock_guard<std::mutex> lock(CerrojoX11());
    ConexionX11& x = Conexion();
    if (x.nombre != nombrePantalla) {
        if (x.pantalla)
            x.cerrar(x.pantalla);
        x.pantalla = nullptr;
        x.nombre = nombrePantalla;
        x.intentado = false;
    }
    if (!x.intentado) {
        x.intentado = true;
        if (CargarBiblioteca(x))
            x.pantalla = x.abrir(nombrePantalla);
    }
    if (!x.pantalla)
        return -1;

    unsigned long simbolos[2] = {0, 0};
    const int n = Simbolos(vk, simbolos);
    if (n == 0)
        return 0;
    char mapa[32] = {};
    x.mapa(x.pantalla, mapa);
    for (int i = 0; i < n; ++i) {
        const unsigned char kc = x.codigo(x.pantalla, simbolos[i]);
        if (kc != 0 && (static_cast<unsigned char>(mapa[kc / 8]) & (1u << (kc % 8))))
            return 1;
    }
    return 0;
}

// The main-keyboard digits listed in KLB_KEYS count as held.
bool TeclaEntorno(int vk)
{
    if (vk < '0' || vk > '9')
        return false;
    const char* teclas = std::getenv("KLB_KEYS");
    return teclas && std::strchr(teclas, vk) != nullptr;
}

bool EsDigito(int vk)
{
    return vk >= '0' && vk <= '9';
}

}  // namespace

int16_t GetAsyncKeyState(int vk)
{
    // The variable, when set, answers for the digits even with a display: a
    // user who names the language that way gets it whatever the keyboard says.
    if (EsDigito(vk) && std::getenv("KLB_KEYS"))
        return TeclaEntorno(vk) ? kPulsada : 0;
    const char* pantalla = std::getenv("DISPLAY");
    if (pantalla && *pantalla) {
        const int r = TeclaX11(pantalla, vk);
        if (r >= 0)
            return r ? kPulsada : 0;
    }
    return TeclaEntorno(vk) ? kPulsada : 0;
}
