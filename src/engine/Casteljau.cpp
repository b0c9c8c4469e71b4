#include "engine/Casteljau.h"

#include "editor/Kurvel.h"
#include "engine/Berns.h"

namespace kurvel {

// Skeleton: to be filled in.
Casteljau::Casteljau(Kurvel& kurvel)
    : b(std::make_unique<Berns>(kurvel)), kurvel_(kurvel), huidige_graad_(kurvel.c->grd()) {}
Casteljau::~Casteljau() = default;
Punt Casteljau::punt_op_kromme(double) { return {}; }
Punt Casteljau::punt_op_spline(double, int) { return {}; }
void Casteljau::bemonster_stuk(int) {}
void Casteljau::zoek_punten(float, float) {}
void Casteljau::circkel_zoeken(float, float) {}
void Casteljau::circkel_zoeken_voor_spline(float, float) {}
void Casteljau::beweeg(float, float) {}
void Casteljau::beweeg_spline(float, float) {}
void Casteljau::zoek_datapunt() {}
int Casteljau::zoek_juiste_spline(const Punt&) { return 0; }
double Casteljau::zoek_juiste_t0(float, float) { return 0; }
void Casteljau::splits(double, float, float) {}
void Casteljau::splitsspline(double, int) {}

} // namespace kurvel
