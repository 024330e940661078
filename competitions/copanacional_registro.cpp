// The national cup's saved record and update file.
#include <cstring>
#include <memory>
#include <utility>

#include "competitions/actualizacion.h"
#include "competitions/copanacional.h"
#include "competitions/registrolistas.h"
#include "competitions/registrocampos.h"
#include "core/registroflujo.h"

// Writes and reads the cup's record and takes in its update file. CamposBombos and CamposRondas
// each run with a writer over a const cup or a reader over a mutable one, so one list of calls
// fixes the layout for both directions, and changing its order changes the format. On loading, the
// rounds are prepared between those two parts. The update path falls back on the entrants already
// held when the callback finds no record to start.
template <class Paso, class Copa>
void CCopaNacional::CamposBombos(Paso r, Copa& c)
{
    for (auto* b : {&c.m_BomboPrimera, &c.m_BomboSegunda, &c.m_BomboOtros, &c.m_BomboEntrantes})
        r.Parte(*b);
}

template <class Paso, class Copa>
void CCopaNacional::CamposRondas(Paso r, Copa& c)
{
    r.Listas(c.m_aEquipos);
    r.Listas(c.m_aPartidos);
    r.Listas(c.m_aFechas);
    r.Campo(c.m_nCampeon);
    r.Campo(c.m_nSubcampeon);
    r.Campo(c.m_nPlazaEuropa);
    r.PartidoOpcional(c.m_pDesempate);
    r.Fecha(c.m_FechaDesempate);
}

bool CCopaNacional::Guardar(CNXOutputStream& f)
{
    const char* etiqueta = Etiqueta();
    return IntentarRegistro(f, [&] {
        EscribirEtiqueta(f, etiqueta, static_cast<int>(std::strlen(etiqueta)));
        // Stored one higher so that 0 can stand for kFaseSinSortear: phase 0 is written as 1 and
        // phase 6 as 7, the highest byte Cargar accepts.
        f.WriteOrThrow(static_cast<uint8_t>(m_nFase == kFaseSinSortear ? 0 : m_nFase + 1));
        f.WriteOrThrow(static_cast<uint8_t>(m_bValidos ? 1 : 0));
        CamposBombos(CEscrituraCompeticion(f), std::as_const(*this));
        CamposRondas(CEscrituraCompeticion(f), std::as_const(*this));
    });
}

bool CCopaNacional::Cargar(CNXInputStream& f)
{
    const char* etiqueta = Etiqueta();
    return IntentarRegistro(f, [&] {
        LeerEtiqueta(f, etiqueta, static_cast<int>(std::strlen(etiqueta)));
        uint8_t fase = 0, validos = 0;
        f.ReadOrThrow(fase);
        f.ReadOrThrow(validos);
        if (fase > 7)
            throw 1;
        CamposBombos(CLecturaCompeticion(f), *this);
        if (!PrepararRondas(false))
            throw 1;
        CamposRondas(CLecturaCompeticion(f), *this);
        // Set after the last read, so a throw before this point leaves the old phase and flag in
        // place.
        m_nFase = fase == 0 ? kFaseSinSortear : fase - 1;
        m_bValidos = validos == 1;
    });
}

bool CCopaNacional::LeerActualizacion()
{
    std::unique_ptr<CCopaNacional> prueba(CrearVacia());
    // Cleared here and raised only in the callback, so that after the call it tells whether the
    // callback ran.
    m_bLeyendoFichero = false;
    const bool leido = LeerActualizacionEtiquetada(*this, Etiqueta(), Prefijo(), m_nNumeroFichero,
                                                   [](CCompeticion& c) {
                                                       auto& copa = static_cast<CCopaNacional&>(c);
                                                       copa.m_bLeyendoFichero = true;
                                                       copa.PrepararRondas(false);
                                                   },
                                                   prueba.get());
    if (m_bLeyendoFichero || !leido) {
        m_bLeyendoFichero = false;
        return leido;
    }
    // No record of this cup: the entrants chosen at the start stand.
    if (!m_bValidos)
        return false;
    m_nFase = kFaseSinSortear;
    return true;
}

bool CCopaNacional::EscribirActualizacion()
{
    if (!::EscribirActualizacion(*this, Prefijo(), m_nNumeroFichero))
        return false;
    return PrepararRondas(true);
}
