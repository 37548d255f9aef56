#pragma once

class QWidget;
class Store;
struct SelfTest;

// The screens of the settings and of the first run, for RenderedScreen's table.
namespace SettingsScreens {

QWidget* settings(const SelfTest& test, Store& store);
QWidget* tracking(const SelfTest& test, Store& store);
QWidget* sources(const SelfTest& test, Store& store);
QWidget* look(const SelfTest& test, Store& store);
QWidget* skinStep(const SelfTest& test, Store& store);
QWidget* report(const SelfTest& test, Store& store);
QWidget* onboarding(const SelfTest& test, Store& store);

} // namespace SettingsScreens
