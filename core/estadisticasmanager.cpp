// A manager's records block: its reset and its stream form.
#include "core/estadisticasmanager.h"

#include <cstring>

#include "core/registroflujo.h"
#include "platform/lienzo/flujo.h"

namespace {

// Resets a manager's records and carries them to and from a stream. Recorrer lists the fields
// once, and the lambdas passed by EscribirOrThrow and LeerOrThrow decide whether each is written
// or read, through the EscribirRecord and LeerRecord pairs for records. Escribir and Leer run
// those two inside IntentarRegistro and answer with a bool.
template <class T>
void EscribirRecord(CNXOutputStream& f, const CRecordManager<T>& r)
{
    f.WriteOrThrow(r.m_Valor);
    r.m_Marca.Escribir(f);
}

// Chosen over the template for scores, whose two goal figures are written one by one instead of as
// a whole structure.
void EscribirRecord(CNXOutputStream& f, const CRecordManager<CMarcador>& r)
{
    f.WriteOrThrow(r.m_Valor.m_nLocal);
    f.WriteOrThrow(r.m_Valor.m_nVisitante);
    r.m_Marca.Escribir(f);
}

template <class T>
void LeerRecord(CNXInputStream& f, CRecordManager<T>& r)
{
    f.ReadOrThrow(r.m_Valor);
    r.m_Marca.Leer(f);
}

// Must read home goals, away goals and mark in the order its writing twin stores them.
void LeerRecord(CNXInputStream& f, CRecordManager<CMarcador>& r)
{
    f.ReadOrThrow(r.m_Valor.m_nLocal);
    f.ReadOrThrow(r.m_Valor.m_nVisitante);
    r.m_Marca.Leer(f);
}

// One walk over the fields in their stream order, for writing and reading.
template <class B, class FRec, class FVal, class FOnce>
void Recorrer(B& b, FVal valor, FRec record, FOnce once)
{
    // This sequence is the stream format, and it differs from the order in Iniciar; moving a line
    // here changes what existing data means.
    valor(b.m_nPartidosCasa);
    valor(b.m_nAsistenciaTotal);
    record(b.m_AsistenciaMaxima);
    record(b.m_AsistenciaMinima);
    record(b.m_AsistenciaMedia);
    record(b.m_VictoriaLocal);
    record(b.m_DerrotaLocal);
    record(b.m_VictoriaVisitante);
    record(b.m_DerrotaVisitante);
    record(b.m_GolesFavorLiga);
    record(b.m_GolesContraLiga);
    record(b.m_Ingresos);
    record(b.m_Gastos);
    record(b.m_Saldo);
    record(b.m_Valor1);
    record(b.m_Valor2);
    record(b.m_VictoriasLiga);
    record(b.m_DerrotasLiga);
    record(b.m_EmpatesLiga);
    record(b.m_Valor3);
    for (auto& o : b.m_aOnce)
        once(o);
    record(b.m_FichajeMasCaro);
    record(b.m_VentaMasCara);
}

}  // namespace

void CEstadisticasManager::Iniciar()
{
    m_nPartidosCasa = 0;
    m_nAsistenciaTotal = 0;
    m_AsistenciaMaxima = {};
    // Starts from a constant of its own because no attendance could fall below a minimum of zero.
    m_AsistenciaMinima = {kAsistenciaMinimaInicial, {}};
    m_AsistenciaMedia = {};
    m_VictoriaLocal = {};
    m_DerrotaLocal = {};
    m_VictoriaVisitante = {};
    m_DerrotaVisitante = {};
    m_GolesFavorLiga = {};
    m_GolesContraLiga = {};
    m_Ingresos = {};
    m_Gastos = {};
    // The lowest finite float, so even a negative balance such as -500 lies above the starting
    // value.
    m_Saldo = {-FLT_MAX, {}};
    m_FichajeMasCaro = {};
    m_VentaMasCara = {};
    m_Valor1 = {};
    m_Valor2 = {kSegundoValorInicial, {}};
    m_VictoriasLiga = {};
    m_DerrotasLiga = {};
    m_EmpatesLiga = {};
    m_Valor3 = {};
    for (COnceManager& o : m_aOnce)
        o = COnceManager();
}

void CEstadisticasManager::EscribirOrThrow(CNXOutputStream& f) const
{
    Recorrer(
        *this, [&f](const uint32_t& v) { f.WriteOrThrow(v); },
        [&f](const auto& r) { EscribirRecord(f, r); },
        [&f](const COnceManager& o) {
            // The name takes its full fixed size whatever its length, so the reader can fetch the
            // same number of bytes.
            f.WriteOrThrow(o.m_szNombre, COnceManager::kTamNombre);
            f.WriteOrThrow(o.m_nValoracion);
            f.WriteOrThrow(o.m_nDemarcacion);
            f.WriteOrThrow(o.m_nNacionalidad);
            f.WriteOrThrow(o.m_nExtendido);
        });
}

void CEstadisticasManager::LeerOrThrow(CNXInputStream& f)
{
    // Reading goes into a separate block that is copied over at the end, so an exception midway
    // leaves this object unchanged.
    CEstadisticasManager leido;
    Recorrer(
        leido, [&f](uint32_t& v) { f.ReadOrThrow(v); }, [&f](auto& r) { LeerRecord(f, r); },
        [&f](COnceManager& o) {
            f.ReadOrThrow(o.m_szNombre, COnceManager::kTamNombre);
            // A name always ends inside its 32 bytes.
            o.m_szNombre[COnceManager::kTamNombre - 1] = '\0';
            f.ReadOrThrow(o.m_nValoracion);
            f.ReadOrThrow(o.m_nDemarcacion);
            f.ReadOrThrow(o.m_nNacionalidad);
            f.ReadOrThrow(o.m_nExtendido);
        });
    *this = leido;
}

bool CEstadisticasManager::Escribir(CNXOutputStream& f) const
{
    return IntentarRegistro(f, [&] { EscribirOrThrow(f); });
}

bool CEstadisticasManager::Leer(CNXInputStream& f)
{
    return IntentarRegistro(f, [&] { LeerOrThrow(f); });
}
