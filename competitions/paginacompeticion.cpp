// The page interfaces' own operations and the table of page makers by competition id and page kind.
#include "competitions/paginacompeticion.h"

#include <map>
#include <type_traits>
#include <utility>

#include "competitions/competicion.h"

bool CPaginaCompeticion::PuedeAbrir(CGFXDialog*, CCompeticion*)
{
    return true;
}

void CPaginaCompeticion::Liberar()
{
    delete this;
}

void CPaginaBase::Liberar()
{
    delete this;
}

bool CPaginaBase::Consulta1(int32_t, int32_t)
{
    return false;
}

bool CPaginaBase::Consulta2()
{
    return false;
}

void LiberarPagina(CPaginaCompeticion*& pagina)
{
    CPaginaCompeticion* p = std::exchange(pagina, nullptr);
    if (p)
        p->Liberar();
}

void LiberarPagina(CPaginaBase*& pagina)
{
    CPaginaBase* p = std::exchange(pagina, nullptr);
    if (p)
        p->Liberar();
}

namespace {

struct CTablaCreadoresPagina {
    std::map<int32_t, FnCrearPaginaResultados> resultados;
    std::map<std::pair<int32_t, int>, FnCrearPaginaBase> bases;
};

// Filled on the interface thread at start-up, read afterwards.
CTablaCreadoresPagina& TablaCreadoresPagina()
{
    static CTablaCreadoresPagina tabla;
    return tabla;
}

// Puts a maker in a table under its key (a null maker takes the key's entry out) and answers the
// one it replaces.
template <class Tabla, class Fn = typename Tabla::mapped_type>
Fn CambiarCreador(Tabla& t, const typename Tabla::key_type& clave, std::type_identity_t<Fn> fn)
{
    auto it = t.find(clave);
    Fn anterior = it == t.end() ? nullptr : it->second;
    if (fn)
        t[clave] = fn;
    else if (it != t.end())
        t.erase(it);
    return anterior;
}

}  // namespace

namespace FabricaPaginas {

FnCrearPaginaResultados SetCreadorResultados(int32_t competicion, FnCrearPaginaResultados fn)
{
    return CambiarCreador(TablaCreadoresPagina().resultados, competicion, fn);
}

FnCrearPaginaBase SetCreadorBase(int32_t competicion, ETipoPaginaComp tipo, FnCrearPaginaBase fn)
{
    if (tipo == ETipoPaginaComp::kJornada)
        return nullptr;
    return CambiarCreador(TablaCreadoresPagina().bases, std::make_pair(competicion, static_cast<int>(tipo)), fn);
}

void Vaciar()
{
    TablaCreadoresPagina().resultados.clear();
    TablaCreadoresPagina().bases.clear();
}

CPaginaCompeticion* CrearResultados(CCompeticion& competicion, int grupo)
{
    const auto& t = TablaCreadoresPagina().resultados;
    auto it = t.find(competicion.GetId());
    return it == t.end() ? nullptr : it->second(competicion, grupo);
}

CPaginaBase* CrearBase(CCompeticion& competicion, ETipoPaginaComp tipo, int grupo)
{
    const auto& t = TablaCreadoresPagina().bases;
    auto it = t.find(std::make_pair(competicion.GetId(), static_cast<int>(tipo)));
    return it == t.end() ? nullptr : it->second(competicion, tipo, grupo);
}

}  // namespace FabricaPaginas
