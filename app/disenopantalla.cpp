// The layout table of the screens by id.
#include "app/disenopantalla.h"

#include <cstdio>

namespace {

// Standard screens: their background, back and match on, continue off, and
// the flags' defaults for the rest (the section panel on).
struct CFondoEstandar {
    // Ids do not repeat between this table and kDisenoOtras; DisenoDePantalla searches this one
    // first, so a row here would hide one for the same id there.
    int id;
    uint32_t fondo;
};

// Each row gives only the id and the background. 922, for example, gets background 33 and the
// shared flags that DisenoDePantalla sets.
constexpr CFondoEstandar kDisenoEstandar[] = {
    {920, 920}, {921, 921}, {922, 33}, {923, 2},   {924, 6},   {925, 8},   {926, 14},  {927, 25},
    {928, 43},  {929, 929}, {931, 47}, {932, 17},  {933, 7},   {934, 9},   {935, 26},  {938, 45},
    {939, 40},  {940, 23},  {941, 36}, {943, 5},   {944, 11},  {950, 15},  {955, 24},  {956, 20},
    {957, 30},  {958, 34},  {959, 19}, {960, 42},  {961, 961}, {962, 10},  {965, 39},  {967, 4},
    {968, 37},  {969, 38},  {979, 3},  {985, 12},  {987, 22},  {990, 42},  {992, 992}, {993, 67},
    {996, 45},  {1003, 1},  {6019, 14},
};

// Other screens: background, then frame, exit, quit, help, options, match,
// back, continue, keys and panel.
struct CFilaDiseno {
    int id;
    uint32_t fondo;
    // The rows are filled by position and these ten fields share one type, so a swapped column
    // still compiles. Row 912 reads: background 1, frame to options on, match off, back on,
    // continue off, keys on, panel off.
    uint8_t marco, salirMenu, salir, ayuda, opciones, partido, atras, seguir, teclas, panel;
};

// The rows are not sorted by id (914 follows 964), which the linear search allows. Each row states
// all ten flags, so changing a default in CDisenoPantalla does not reach these screens.
constexpr CFilaDiseno kDisenoOtras[] = {
    {911, 48, 1, 1, 1, 1, 1, 1, 0, 1, 1, 1},
    // The save screen takes the back button too: one who opened it from the hub and chose not to
    // save had no way back to the hub but to quit.
    {912, 1, 1, 1, 1, 1, 1, 0, 1, 0, 1, 0},
    {954, 16, 1, 1, 1, 1, 1, 1, 0, 1, 1, 1},
    {963, 1, 1, 1, 1, 1, 1, 1, 0, 1, 1, 1},
    {964, 1, 1, 1, 1, 1, 1, 1, 0, 1, 1, 1},
    {914, 44, 1, 1, 1, 0, 1, 1, 1, 0, 1, 1},
    {916, 916, 0, 1, 1, 1, 1, 1, 0, 0, 1, 0},
    {936, 936, 1, 0, 0, 1, 1, 0, 0, 1, 1, 0},
    {937, 937, 1, 1, 1, 1, 1, 0, 0, 1, 1, 0},
    {945, 945, 1, 1, 1, 1, 1, 0, 0, 1, 1, 0},
    {946, 946, 1, 1, 1, 1, 1, 0, 0, 1, 1, 0},
    {947, 1, 1, 1, 1, 1, 1, 0, 0, 1, 1, 0},
    {949, 1, 1, 1, 1, 1, 1, 0, 0, 1, 1, 0},
    {953, 1, 1, 1, 1, 1, 1, 0, 0, 1, 1, 0},
    {948, 31, 1, 1, 1, 1, 1, 0, 0, 1, 1, 0},
    {942, 18, 1, 1, 1, 0, 1, 1, 0, 1, 1, 0},
    {991, 51, 1, 1, 1, 0, 1, 1, 0, 1, 1, 0},
    {951, 46, 1, 1, 1, 0, 1, 0, 0, 1, 1, 0},
    {952, 1, 1, 1, 1, 1, 1, 0, 1, 1, 1, 0},
    {966, 966, 1, 0, 1, 0, 1, 0, 0, 1, 1, 1},
    {970, 32, 1, 1, 1, 1, 1, 0, 0, 1, 0, 0},
    {971, 35, 1, 1, 1, 1, 1, 0, 0, 1, 0, 0},
    {975, 27, 1, 1, 1, 1, 1, 0, 0, 1, 0, 0},
    {972, 29, 1, 0, 1, 1, 1, 0, 1, 0, 1, 1},
    {973, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0},
    {974, 1, 1, 1, 1, 1, 1, 0, 1, 1, 0, 0},
    {976, 49, 1, 0, 1, 1, 1, 0, 1, 1, 1, 0},
    {977, 977, 1, 1, 1, 0, 1, 1, 0, 1, 1, 0},
    {978, 978, 1, 1, 1, 1, 1, 1, 0, 1, 1, 0},
    {984, 984, 1, 0, 1, 1, 1, 0, 1, 1, 0, 1},
    {986, 986, 1, 1, 1, 1, 1, 1, 1, 0, 1, 1},
    {988, 988, 1, 1, 1, 1, 1, 1, 1, 0, 1, 1},
    {1000, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1, 1},
    {995, 50, 0, 0, 1, 1, 1, 0, 0, 0, 1, 0},
    {20030, 20030, 0, 0, 1, 1, 1, 0, 0, 0, 1, 0},
    {998, 998, 1, 1, 1, 1, 1, 0, 1, 1, 0, 0},
    {999, 999, 1, 1, 1, 1, 1, 0, 1, 0, 0, 0},
    {1001, 900, 1, 0, 0, 0, 0, 0, 1, 0, 1, 1},
    {1004, 900, 1, 0, 0, 0, 0, 0, 1, 0, 1, 1},
    {1002, 67, 1, 1, 1, 1, 1, 1, 0, 1, 1, 0},
    {5000, 1, 1, 1, 1, 1, 1, 1, 0, 0, 1, 1},
    {6010, 101, 1, 1, 1, 0, 1, 0, 0, 0, 1, 1},
    {6015, 101, 1, 1, 1, 0, 1, 0, 0, 0, 1, 1},
    {6016, 101, 1, 1, 1, 0, 1, 0, 0, 0, 1, 1},
    {6017, 101, 1, 0, 1, 0, 1, 0, 1, 0, 1, 1},
};

}  // namespace

CDisenoPantalla DisenoDePantalla(int idPantalla)
{
    // Starts with the member defaults, which an id found in neither table, such as 900, gets back
    // unchanged.
    CDisenoPantalla d;
    for (const CFondoEstandar& e : kDisenoEstandar) {
        if (e.id == idPantalla) {
            // Only these four members differ from the defaults for a standard screen.
            d.m_nFondo = e.fondo;
            d.m_bAtras = true;
            d.m_bPartido = true;
            d.m_bPanel = true;
            return d;
        }
    }
    for (const CFilaDiseno& f : kDisenoOtras) {
        if (f.id != idPantalla)
            continue;
        d.m_nFondo = f.fondo;
        d.m_bMarco = f.marco;
        d.m_bSalirMenu = f.salirMenu;
        d.m_bSalir = f.salir;
        d.m_bAyuda = f.ayuda;
        d.m_bOpciones = f.opciones;
        d.m_bPartido = f.partido;
        d.m_bAtras = f.atras;
        d.m_bSeguir = f.seguir;
        d.m_bTeclas = f.teclas;
        d.m_bPanel = f.panel;
        d.m_bSalirMenuSoloNavegando = idPantalla == 986;
        // Both rows carry background 900, for which RutaFondo gives null, so the picture comes
        // from this path. It is a string literal and stays valid after the return.
        if (idPantalla == 1001)
            d.m_pszFondoPropio = "graficos\\editor_equipos\\editor_equipos_fondo.jpg";
        else if (idPantalla == 1004)
            d.m_pszFondoPropio = "graficos\\editor_equipos\\FONDO_EDITOR_CARAS.jpg";
        return d;
    }
    return d;
}

const char* RutaFondo(uint32_t numero, char* buffer, int tam)
{
    // This test must come before the replacement below, or a number such as 920 would turn into 1
    // and name a picture.
    if (numero >= 900 || !buffer || tam <= 0)
        return nullptr;
    // The 101 of screens 6010 to 6017 becomes 1 here and gives "fondo01.jpg".
    if (numero >= 100)
        numero = 1;
    // The number is at most 99 by now and is padded to two digits: 7 gives "fondo07.jpg". A buffer
    // of 28 bytes holds any of these paths with its end; a smaller one gets a cut path.
    std::snprintf(buffer, static_cast<size_t>(tam), "graficos\\fondos\\fondo%02u.jpg", numero);
    return buffer;
}
