/*
 * Three fixed tables list the links between pages as plain data, and one function joins them into
 * the set a reader can follow. The navigation tests open the page a row starts from, compare the
 * button's caption, click it and expect the target alone to be visible; a random walk takes its
 * next step from the joined list. Rows hold names, not page objects, so reading the tables creates
 * no page. Each table is built on its first call and then shared by reference.
 */
#pragma once
// Every route of the textbook: the button a reader clicks, the caption it wears, where it leads.

#include <QString>
#include <vector>

#include "shell/navigation.h"

namespace shelltest {

// Rows are filled by position, so the order of the four fields matters. The pointers refer to
// string literals, which live as long as the program, so a copied Route stays valid.
struct Route {
  // The walk groups routes by this name. A page that can be reached but starts no route would stop
  // the walk with a failed assertion.
  const char16_t* from;
  const char16_t* button;
  // Compared as a whole string with the button's caption, so doubled or trailing spaces and
  // lookalike letters from another alphabet count as differences.
  const char16_t* caption;
  const char16_t* to;
};

// The reading pages, the contents and the index's way back.
inline const std::vector<Route>& shellRoutes() {
  static const std::vector<Route> routes = {
      {u"Form1", u"Command2", u"келесі >>", u"Form2"},
      {u"Form2", u"Command1", u"Visual Basic багдарламау жуйесінін ортасы ", u"Form3"},
      {u"Form2", u"Command2", u"Баскару элементтері жане онын касиеттері  ", u"Form4"},
      {u"Form2", u"Command4", u"Visual Basic багдарламалау жуйесінде есептер шыгару жолы", u"Form5"},
      {u"Form2", u"Command5",
       u"Visual Basic багдарламалау тілін окытудын мультимедиалык электрондык окулыгын жасау адістемесі", u"Form46"},
      {u"Form2", u"Command6", u" << кері", u"Form1"},
      {u"Form3", u"Command1", u"<< кері ", u"Form2"},
      {u"Form4", u"Command1", u"<< кері ", u"Form2"},
      {u"Form46", u"Command1", u"<< Кері", u"Form2"},
      {u"Form5", u"Command11", u"<< Kepi", u"Form2"},  // Latin K, e, p, i
  };
  return routes;
}

// The 34 problem buttons of the index. There is no Command28.
inline const std::vector<Route>& indexRoutes() {
  // Button, problem and page numbers drift apart, so none can be computed from another by one
  // fixed offset. Command10 opens problem 10 on Form15, Command12 opens problem 11 on Form16,
  // Command29 opens problem 27 on Form33, and Command35 opens problem 33 on Form41. Form32, Form39
  // and Form40 are the targets skipped.
  static const std::vector<Route> routes = {
      {u"Form5", u"Command1", u"1-есеп", u"Form6"},     {u"Form5", u"Command2", u"2-есеп", u"Form7"},
      {u"Form5", u"Command3", u"3-есеп", u"Form8"},     {u"Form5", u"Command4", u"4-есеп", u"Form9"},
      {u"Form5", u"Command5", u"5-есеп", u"Form10"},    {u"Form5", u"Command6", u"6-есеп", u"Form11"},
      {u"Form5", u"Command7", u"7-есеп", u"Form12"},    {u"Form5", u"Command8", u"8-есеп", u"Form13"},
      {u"Form5", u"Command9", u"9-есеп", u"Form14"},    {u"Form5", u"Command10", u"10-есеп", u"Form15"},
      {u"Form5", u"Command12", u"11-есеп", u"Form16"},  {u"Form5", u"Command13", u"12-есеп", u"Form17"},
      {u"Form5", u"Command14", u"13-есеп", u"Form18"},  {u"Form5", u"Command15", u"14-есеп", u"Form19"},
      {u"Form5", u"Command16", u"15-есеп", u"Form20"},  {u"Form5", u"Command17", u"16-есеп", u"Form21"},
      {u"Form5", u"Command18", u"17-есеп", u"Form22"},  {u"Form5", u"Command19", u"18-есеп", u"Form23"},
      {u"Form5", u"Command20", u"19-есеп", u"Form24"},  {u"Form5", u"Command21", u"20-есеп", u"Form25"},
      {u"Form5", u"Command22", u"21-есеп", u"Form26"},  {u"Form5", u"Command23", u"22-есеп", u"Form27"},
      {u"Form5", u"Command24", u"23-есеп", u"Form28"},  {u"Form5", u"Command25", u"24-есеп", u"Form29"},
      {u"Form5", u"Command26", u"25-есеп", u"Form30"},  {u"Form5", u"Command27", u"26-есеп", u"Form31"},
      {u"Form5", u"Command29", u"27-есеп", u"Form33"},  {u"Form5", u"Command30", u"28-есеп", u"Form34"},
      {u"Form5", u"Command31", u"29-есеп", u"Form35"},  {u"Form5", u"Command32", u"30-есеп", u"Form36"},
      {u"Form5", u"Command33", u"31-есеп", u"Form37"},  {u"Form5", u"Command34", u"32-есеп", u"Form38"},
      {u"Form5", u"Command35", u"33-есеп", u"Form41"},  {u"Form5", u"Command36", u"34-есеп", u"Form42"},
  };
  return routes;
}

// The back button of every problem page (two on Form15), the unrouted pages included. The
// captions mix Latin and Cyrillic letters exactly as stored.
inline const std::vector<Route>& backRoutes() {
  // Form15 has two rows because Command8 and Command9 both lead to the index. Form32, Form39 and
  // Form40 have rows here although no table leads to them; the test of every route opens them
  // directly.
  static const std::vector<Route> routes = {
      {u"Form6", u"Command2", u"<< Кері", u"Form5"},    {u"Form7", u"Command2", u"<< Кері", u"Form5"},
      {u"Form8", u"Command2", u"<< Кері", u"Form5"},    {u"Form9", u"Command2", u"<< Кері", u"Form5"},
      {u"Form10", u"Command2", u"<< Кері", u"Form5"},   {u"Form11", u"Command1", u"<<  Кері", u"Form5"},
      {u"Form12", u"Command1", u"<< Кері", u"Form5"},   {u"Form13", u"Command2", u"<< Кері", u"Form5"},
      {u"Form14", u"Command2", u"<< Кері", u"Form5"},   {u"Form15", u"Command8", u"Жабу", u"Form5"},
      {u"Form15", u"Command9", u"<< Кері", u"Form5"},   {u"Form16", u"Command2", u"<< Kepi", u"Form5"},
      {u"Form17", u"Command2", u"<< Kepi", u"Form5"},   {u"Form18", u"Command2", u"<< Keрi", u"Form5"},
      {u"Form19", u"Command2", u"<< Kepi ", u"Form5"},  {u"Form20", u"Command2", u"<<Кері", u"Form5"},
      {u"Form21", u"Command1", u"<<Кері", u"Form5"},    {u"Form22", u"Command1", u"<<Кері", u"Form5"},
      {u"Form23", u"Command1", u"<<Кері", u"Form5"},    {u"Form24", u"Command1", u"<<Кері", u"Form5"},
      {u"Form25", u"Command2", u"<<Кері", u"Form5"},    {u"Form26", u"Command3", u"<<Кері", u"Form5"},
      {u"Form27", u"Command1", u"<<Кері", u"Form5"},    {u"Form28", u"Command1", u"<<Кері", u"Form5"},
      {u"Form29", u"Command1", u"<<Кері", u"Form5"},    {u"Form30", u"Command1", u"<<кері", u"Form5"},
      {u"Form31", u"Command1", u"<<кері", u"Form5"},    {u"Form32", u"Command1", u"<<кері", u"Form5"},
      {u"Form33", u"Command1", u"<<кері", u"Form5"},    {u"Form34", u"Command2", u"<<Kepi", u"Form5"},
      {u"Form35", u"Command3", u"<<Kepi", u"Form5"},    {u"Form36", u"Command1", u"<<Kepi", u"Form5"},
      {u"Form37", u"Command1", u"<<Kepi", u"Form5"},    {u"Form38", u"Command2", u"<<кері", u"Form5"},
      {u"Form39", u"Command2", u"<<кері", u"Form5"},    {u"Form40", u"Command2", u"<<кері", u"Form5"},
      {u"Form41", u"Command1", u"<< Keri", u"Form5"},   {u"Form42", u"Command4", u"<<<кери", u"Form5"},
  };
  return routes;
}

// The routes a reader can take: everything but the back buttons of the pages no button opens.
inline std::vector<Route> reachableRoutes() {
  // A copy, so that appending leaves the shared table unchanged. Row order matters to the walk: it
  // picks by position among the routes of a page, so reordering rows changes the path that its
  // fixed seed gives.
  std::vector<Route> all = shellRoutes();
  // Both iterators must come from the same vector, which holds because indexRoutes returns a
  // reference to its one static table.
  all.insert(all.end(), indexRoutes().begin(), indexRoutes().end());
  // The test is on the page a row starts from, so both rows of Form15 stay or go together.
  for (const Route& r : backRoutes())
    if (!textbook::unroutedPages().contains(QString::fromUtf16(r.from))) all.push_back(r);
  return all;
}

}  // namespace shelltest
