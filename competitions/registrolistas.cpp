// The optional match of a saved record, and a round-robin league's calendar in its record.
#include "competitions/registrolistas.h"

#include <memory>

// Moves two pieces of a saved record through a stream: a match that may be absent, and a league
// calendar. The calendar's reader takes its fields in exactly the writer's order, so a change to
// one needs the same change in the other. Mismatches throw.
void RegistroListas::LeerPartidoOpcional(CNXInputStream& f, CPartido*& p)
{
    uint8_t hay = 0;
    f.ReadOrThrow(hay);
    delete p;
    p = nullptr;
    if (hay == 1) {
        // Held locally until Cargar returns: if it throws, the half-read match is freed and p
        // stays null.
        auto nuevo = std::make_unique<CPartido>();
        nuevo->Cargar(f);
        p = nuevo.release();
    } else if (hay != 0) {
        throw 1;
    }
}

void RegistroListas::EscribirCalendarioLiga(CNXOutputStream& f, int jornadas, int porJornada,
                                            const CLista<CPartido>& partidos, const CLista<CNXDate>& fechas,
                                            uint16_t campeon, uint16_t subcampeon)
{
    f.WriteOrThrow(static_cast<uint16_t>(jornadas));
    f.WriteOrThrow(static_cast<uint16_t>(porJornada));
    // One date per match: 38 matchdays of 10 need 380 of each.
    const int total = jornadas * porJornada;
    if (partidos.GetNum() != total || fechas.GetNum() != total)
        throw 1;
    for (const CPartido& p : partidos)
        p.Guardar(f);
    for (const CNXDate& d : fechas)
        d.Escribir(f);
    f.WriteOrThrow(campeon);
    f.WriteOrThrow(subcampeon);
}

void RegistroListas::LeerCalendarioLiga(CNXInputStream& f, int jornadas, int porJornada, CLista<CPartido>& partidos,
                                        CLista<CNXDate>& fechas, uint16_t& campeon, uint16_t& subcampeon)
{
    uint16_t leidas = 0, porLeida = 0;
    f.ReadOrThrow(leidas);
    f.ReadOrThrow(porLeida);
    if (leidas != jornadas || porLeida != porJornada)
        throw 1;
    // Loops run over the lists' present elements, so the caller sizes both lists beforehand.
    for (CPartido& p : partidos)
        p.Cargar(f);
    for (CNXDate& d : fechas)
        d.Leer(f);
    f.ReadOrThrow(campeon);
    f.ReadOrThrow(subcampeon);
}
