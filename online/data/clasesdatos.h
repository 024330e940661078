// The replicated game data classes: their factories, names, categories and keys; their bodies are read and written by the online data layer.
#pragma once
#include "online/data/base.h"
#include "online/data/clasescompeticion.h"
#include "online/data/clasesequipo.h"
#include "online/data/clasespartida.h"

// A data class whose body this build does not carry yet: it reads and writes nothing.
#define KLB_CLASE_DATOS_VTDA(Nombre, Base, Categoria)                               \
    class Nombre : public CVTDAClase<Nombre, Base> {                                 \
    public:                                                                          \
        static constexpr char kNombreClase[] = #Nombre;                              \
        Nombre() : CVTDAClase(Categoria) {}                                          \
        bool LeerDatos(CNXInputStream&) override { return true; }                   \
        bool EscribirDatos(CNXOutputStream&) override { return true; }              \
    };

KLB_CLASE_DATOS_VTDA(CVTDANoticias, CVTDAConClave, 2)
KLB_CLASE_DATOS_VTDA(CVTDAJugador, CVTDAConClave, 2)
KLB_CLASE_DATOS_VTDA(CVTDAJugadorTitular, CVTDAConClave, 2)
KLB_CLASE_DATOS_VTDA(CVTDABasicosJugador, CVTDAConClave, 2)
KLB_CLASE_DATOS_VTDA(CVTDAEstadisticasJugador, CVTDAConClave, 2)
KLB_CLASE_DATOS_VTDA(CVTDALesionJugador, CVTDAConClave, 2)
KLB_CLASE_DATOS_VTDA(CVTDASeguroJugador, CVTDAConClave, 2)
KLB_CLASE_DATOS_VTDA(CVTDAContratoJugador, CVTDAConClave, 2)
KLB_CLASE_DATOS_VTDA(CVTDAEquipoContratoJugador, CVTDAConClave, 2)
KLB_CLASE_DATOS_VTDA(CVTDAOfertasJugador, CVTDAConClave, 2)
KLB_CLASE_DATOS_VTDA(CVTDACesionesJugador, CVTDAConClave, 2)
KLB_CLASE_DATOS_VTDA(CVTDAIncidenciasJugador, CVTDAConClave, 2)
KLB_CLASE_DATOS_VTDA(CVTDAConvocatoriasJugador, CVTDAConClave, 2)
KLB_CLASE_DATOS_VTDA(CVTDAParametrosJugador, CVTDAConClave, 2)
KLB_CLASE_DATOS_VTDA(CVTDAJugadorGoleadores, CVTDAConClave, 2)
KLB_CLASE_DATOS_VTDA(CVTDAJugadorPorteros, CVTDAConClave, 2)
KLB_CLASE_DATOS_VTDA(CVTDAJugadorVenta, CVTDAConClave, 2)
KLB_CLASE_DATOS_VTDA(CVTDAJugadorVentaNo, CVTDAConClave, 2)
KLB_CLASE_DATOS_VTDA(CVTDAJugadorCedible, CVTDAConClave, 2)
KLB_CLASE_DATOS_VTDA(CVTDAJugadorCedibleNo, CVTDAConClave, 2)
KLB_CLASE_DATOS_VTDA(CVTDAOfertaJugadorEquipo, CVTDAConClave, 2)
KLB_CLASE_DATOS_VTDA(CVTDAOfertaJugadorEquipoContrato, CVTDAConClave, 2)
KLB_CLASE_DATOS_VTDA(CVTDAOfertaCesionJugadorEquipo, CVTDAConClave, 2)
KLB_CLASE_DATOS_VTDA(CVTDAOfertaCesionJugadorEquipoContrato, CVTDAConClave, 2)
KLB_CLASE_DATOS_VTDA(CVTDAAceptarOfertaEquipo, CVTDAConClave, 2)
KLB_CLASE_DATOS_VTDA(CVTDARechazarOfertaEquipo, CVTDAConClave, 2)
KLB_CLASE_DATOS_VTDA(CVTDAAceptarOfertaCesionEquipo, CVTDAConClave, 2)
KLB_CLASE_DATOS_VTDA(CVTDARechazarOfertaCesionEquipo, CVTDAConClave, 2)
KLB_CLASE_DATOS_VTDA(CVTDAEliminarOfertaAJugador, CVTDAConClave, 2)
KLB_CLASE_DATOS_VTDA(CVTDAListaCedibles, CVTDASinClave, 2)
KLB_CLASE_DATOS_VTDA(CVTDAListaVentas, CVTDASinClave, 2)
KLB_CLASE_DATOS_VTDA(CVTDAVerRival, CVTDAConClave, 2)
KLB_CLASE_DATOS_VTDA(CVTDAPromocionarJuvenilEquipo, CVTDAConClave, 2)
KLB_CLASE_DATOS_VTDA(CVTDAEquipoContratoModifOfertaJugadorEquipo, CVTDAConClave, 2)
KLB_CLASE_DATOS_VTDA(CVTDAModifOfertaJugadorEquipo, CVTDAConClave, 2)
KLB_CLASE_DATOS_VTDA(CVTDAEquipoContratoModifOfertaJugadorEquipoContrato, CVTDAConClave, 2)
KLB_CLASE_DATOS_VTDA(CVTDAModifOfertaJugadorEquipoContrato, CVTDAConClave, 2)
KLB_CLASE_DATOS_VTDA(CVTDAEquipoComprobarOfertaSegunCotizacion, CVTDAConClave, 2)
KLB_CLASE_DATOS_VTDA(CVTDAComprobarOfertaSegunCotizacion, CVTDAConClave, 2)

#undef KLB_CLASE_DATOS_VTDA

// One entry of the class table the engine registers, in its order.
struct SClaseTablaVTDA {
    FabricaVTDA m_pFabrica;
    bool m_bSoloLectura;
};
// The 71 classes in class-table order (the index travels in data-group items).
const SClaseTablaVTDA* TablaClasesDatosVTDA(int& cuantas);
// The 82 dependency declarations: a depends on b (and b on a when both ways).
struct SDependenciaVTDA {
    FabricaVTDA m_pA;
    FabricaVTDA m_pB;
    bool m_bAmbas;
};
const SDependenciaVTDA* DependenciasDatosVTDA(int& cuantas);
