<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>Celvo</name>
    <message>
        <location filename="../app_strings.h" line="+11"/>
        <source> (Редактор)</source>
        <translation> (Editor)</translation>
    </message>
    <message>
        <location filename="../../doc/puzzle_file_texts.cpp" line="+76"/>
        <source> (без: %1)</source>
        <translation> (without: %1)</translation>
    </message>
    <message>
        <location filename="../../dialogs/search_progress_dlg.cpp" line="+33"/>
        <source>%1 мин</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <location filename="../command_table.cpp" line="+14"/>
        <source>&amp;Вид</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <location filename="../../dialogs/picture_import_dlg.cpp" line="+67"/>
        <source>&amp;Высота:</source>
        <translation>&amp;Height:</translation>
    </message>
    <message>
        <location filename="../../app/commands.cpp" line="+202"/>
        <source>&amp;Закончить редактирование</source>
        <translation>&amp;Finish Editing</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>&amp;Закреплять числа</source>
        <translation>&amp;Pin Clues</translation>
    </message>
    <message>
        <location line="-65"/>
        <source>&amp;Изменить размеры...</source>
        <translation>Change &amp;Size...</translation>
    </message>
    <message>
        <location line="-64"/>
        <source>&amp;Импорт...</source>
        <translation>&amp;Import...</translation>
    </message>
    <message>
        <location line="+185"/>
        <source>&amp;Как в системе</source>
        <translation>As the &amp;System</translation>
    </message>
    <message>
        <location line="-66"/>
        <source>&amp;Крупнее	Ctrl++</source>
        <translation>Zoom &amp;In	Ctrl++</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Мельче	Ctrl+-</source>
        <translation>Zoom &amp;Out	Ctrl+-</translation>
    </message>
    <message>
        <location line="-15"/>
        <source>&amp;Настройки...</source>
        <translation>S&amp;ettings...</translation>
    </message>
    <message>
        <location line="-59"/>
        <source>&amp;Начать редактирование</source>
        <translation>&amp;Start Editing</translation>
    </message>
    <message>
        <location line="+92"/>
        <source>&amp;О программе...</source>
        <translation>&amp;About Celvo...</translation>
    </message>
    <message>
        <location line="-15"/>
        <source>&amp;Обычный размер	Ctrl+0</source>
        <translation>&amp;Normal Size	Ctrl+0</translation>
    </message>
    <message>
        <location line="-137"/>
        <source>&amp;Открыть...	Ctrl+O</source>
        <translation>&amp;Open...	Ctrl+O</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>&amp;Очистить кроссворд	Ctrl+Del</source>
        <translation>C&amp;lear Crossword	Ctrl+Del</translation>
    </message>
    <message>
        <location line="-47"/>
        <source>&amp;Печать...	Ctrl+P</source>
        <translation>&amp;Print...	Ctrl+P</translation>
    </message>
    <message>
        <location line="+124"/>
        <source>&amp;Помощь	F1</source>
        <translation>&amp;Help	F1</translation>
    </message>
    <message>
        <location filename="../command_table.cpp" line="-2"/>
        <source>&amp;Правка</source>
        <translation>Edi&amp;t</translation>
    </message>
    <message>
        <location filename="../../app/commands.cpp" line="-81"/>
        <source>&amp;Рассчитать числа</source>
        <translation>&amp;Calculate Numbers</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>&amp;Решить кроссворд	F5</source>
        <translation>S&amp;olve Crossword	F5</translation>
    </message>
    <message>
        <location line="+108"/>
        <source>&amp;Русский</source>
        <translation>&amp;Русский</translation>
    </message>
    <message>
        <location line="-188"/>
        <source>&amp;Сохранить	Ctrl+S</source>
        <translation>&amp;Save	Ctrl+S</translation>
    </message>
    <message>
        <location filename="../command_table.cpp" line="-2"/>
        <source>&amp;Файл</source>
        <translation>F&amp;ile</translation>
    </message>
    <message>
        <location filename="../../dialogs/picture_import_dlg.cpp" line="+1"/>
        <source>&amp;Цветов вместе с фоном:</source>
        <translation>&amp;Colours with the background:</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>&amp;Ширина:</source>
        <translation>&amp;Width:</translation>
    </message>
    <message>
        <location filename="../../app/commands.cpp" line="+17"/>
        <source>&amp;Экспорт...</source>
        <translation>&amp;Export...</translation>
    </message>
    <message>
        <location line="+124"/>
        <source>&amp;Язык</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <location filename="../app_strings.h" line="-1"/>
        <source>Безымянный</source>
        <translation>Untitled</translation>
    </message>
    <message>
        <location filename="../../messages/window_messages.cpp" line="+29"/>
        <source>Файл «%1» изменён другой программой. Сохранить поверх его изменений?</source>
        <translation>The file “%1” was changed by another program. Save over its changes?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>В кроссворде отсутствуют числа. Рассчитать их?</source>
        <translation>The crossword has no numbers. Calculate them?</translation>
    </message>
    <message>
        <location filename="../../doc/puzzle_file_texts.cpp" line="+13"/>
        <source>В этом формате кроссворд сохранится целиком.</source>
        <translation>This format keeps the whole crossword.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+11"/>
        <source>В этом формате не сохранятся: %1.</source>
        <translation>This format does not keep: %1.</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Файл «%1» будет в формате «%2».
%3

Сохранить его так?</source>
        <translation>The file “%1” will be in the format “%2”.
%3

Save it so?</translation>
    </message>
    <message>
        <location filename="../../app/commands.cpp" line="-98"/>
        <source>В&amp;ыход</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <location filename="../app_strings.h" line="+11"/>
        <source>ВР</source>
        <translation>CAP</translation>
    </message>
    <message>
        <location filename="../../messages/window_messages.cpp" line="+8"/>
        <source>Введите целое число от %1 до %2.</source>
        <translation>Enter a whole number from %1 to %2.</translation>
    </message>
    <message>
        <location filename="../../dialogs/about_dlg.cpp" line="+23"/>
        <source>Версия 2.0</source>
        <translation>Version 2.0</translation>
    </message>
    <message>
        <location filename="../../doc/puzzle_file_texts.cpp" line="-56"/>
        <source>Все поддерживаемые (</source>
        <translation>All supported (</translation>
    </message>
    <message>
        <location filename="../app_strings.h" line="-4"/>
        <source>Все файлы (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <location filename="../../messages/window_messages.cpp" line="-4"/>
        <source>Вы уверены, что хотите очистить кроссворд?</source>
        <translation>Are you sure you want to clear the crossword?</translation>
    </message>
    <message>
        <location filename="../../app/commands.cpp" line="+1"/>
        <source>Выход из программы</source>
        <translation>Quit the program</translation>
    </message>
    <message>
        <location filename="../../messages/window_messages.cpp" line="-26"/>
        <location filename="../../platform/ui_text.cpp" line="+17"/>
        <location filename="../app_strings.h" line="-8"/>
        <source>Готов</source>
        <translation>Ready</translation>
    </message>
    <message>
        <location filename="../../messages/window_messages.h" line="+47"/>
        <source>Да</source>
        <translation>Yes</translation>
    </message>
    <message>
        <location filename="../../app/help_window.cpp" line="+19"/>
        <source>Помощь по Celvo</source>
        <translation>Celvo Help</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Назад</source>
        <translation>Back</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Вперёд</source>
        <translation>Forward</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Содержание</source>
        <translation>Contents</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Найти:</source>
        <translation>Find:</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../../dialogs/solution_dlg.cpp" line="+20"/>
        <source>Далее</source>
        <translation>Next</translation>
    </message>
    <message>
        <location filename="../../dialogs/about_dlg.cpp" line="+23"/>
        <source>Домашняя страница:</source>
        <translation>Home page:</translation>
    </message>
    <message>
        <location filename="../../app/commands.cpp" line="+72"/>
        <source>Дополнительные настройки программы</source>
        <translation>More settings of the program</translation>
    </message>
    <message>
        <location line="-71"/>
        <source>Завершить работу</source>
        <translation>Exit</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Закончить редактирование</source>
        <translation>Finish Editing</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings_dlg.cpp" line="+29"/>
        <source>Закрашивать сразу</source>
        <translation>Paint at once</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Зачёркивать выполненные числа</source>
        <translation>Cross out finished numbers</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Рисовать по линии</source>
        <translation>Draw along a line</translation>
    </message>
    <message>
        <location filename="../../app/commands.cpp" line="+77"/>
        <source>Закреплять числа</source>
        <translation>Pin Clues</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings_dlg.cpp" line="-11"/>
        <source>Зачёркивание чисел</source>
        <translation>Crossing out numbers</translation>
    </message>
    <message>
        <location filename="../../dialogs/search_progress_dlg.cpp" line="+7"/>
        <source>Идёт поиск решений кроссворда...</source>
        <translation>Searching for the crossword&apos;s solutions...</translation>
    </message>
    <message>
        <location filename="../../app/commands.cpp" line="-62"/>
        <source>Изменить набор цветов кроссворда</source>
        <translation>Change the colours of the crossword</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Изменить размеры</source>
        <translation>Change Size</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Изменить размеры кроссворда</source>
        <translation>Change the size of the crossword</translation>
    </message>
    <message>
        <location filename="../../commands/picture_commands.cpp" line="+32"/>
        <source>Изображения (%1);;</source>
        <translation>Pictures (%1);;</translation>
    </message>
    <message>
        <location filename="../../app/commands.cpp" line="-63"/>
        <source>Импорт BMP-файла</source>
        <translation>Import a BMP file</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Импорт изо&amp;бражения...</source>
        <translation>Import a Pi&amp;cture...</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../dialogs/picture_import_dlg.cpp" line="-15"/>
        <source>Импорт изображения</source>
        <translation>Import a Picture</translation>
    </message>
    <message>
        <location line="+180"/>
        <source>Как в системе</source>
        <translation>As the System</translation>
    </message>
    <message>
        <location filename="../../dialogs/palette_dlg.cpp" line="+48"/>
        <source>Количество цветов:</source>
        <translation>Number of colours:</translation>
    </message>
    <message>
        <location filename="../../dialogs/crossword_params_dlg.cpp" line="+67"/>
        <source>Количество чисел</source>
        <translation>Numbers per line</translation>
    </message>
    <message>
        <location filename="../../messages/window_messages.cpp" line="+13"/>
        <source>Кроссворд «%1» изменён. Сохранить изменения?</source>
        <translation>The crossword “%1” has changed. Save the changes?</translation>
    </message>
    <message>
        <location filename="../../doc/puzzle_file_texts.cpp" line="+64"/>
        <source>Кроссворд нельзя сохранить в формате файла «%1»: %2.

Сохранить его как кроссворд Celvo (.nmg)%3?</source>
        <translation>The crossword cannot be saved in the format of the file “%1”: %2.

Save it as a Celvo crossword (.nmg)%3?</translation>
    </message>
    <message>
        <location filename="../../dialogs/picture_import_dlg.cpp" line="+96"/>
        <source>Кроссворд: %1 × %2 клеток, цветов: %3.</source>
        <translation>Crossword: %1 × %2 cells, colours: %3.</translation>
    </message>
    <message>
        <location filename="../../app/commands.cpp" line="-66"/>
        <source>Крупнее</source>
        <translation>Zoom In</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Мельче</source>
        <translation>Zoom Out</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings_dlg.cpp" line="+9"/>
        <source>Менять размер окна при открытии файла</source>
        <translation>Resize the window when a file is opened</translation>
    </message>
    <message>
        <location filename="../../app/commands.cpp" line="-47"/>
        <source>Найти &amp;все решения	Ctrl+F5</source>
        <translation>Find &amp;All Solutions	Ctrl+F5</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Найти все решения</source>
        <translation>Find All Solutions</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Найти все решения кроссворда</source>
        <translation>Find all solutions of the crossword</translation>
    </message>
    <message>
        <location line="-63"/>
        <source>Напечатать кроссворд: числа и пустое поле</source>
        <translation>Print the crossword: the numbers and an empty grid</translation>
    </message>
    <message>
        <location filename="../../messages/window_messages.h" line="-7"/>
        <source>Напечатать решение на второй странице?</source>
        <translation>Print the solution on a second page?</translation>
    </message>
    <message>
        <location filename="../../app/commands.cpp" line="+54"/>
        <source>Настроить &amp;палитру...</source>
        <translation>&amp;Palette...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Настроить палитру</source>
        <translation>Palette</translation>
    </message>
    <message>
        <location filename="../../dialogs/palette_dlg.cpp" line="-6"/>
        <source>Настройка палитры</source>
        <translation>Palette</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings_dlg.cpp" line="-11"/>
        <source>Настройки</source>
        <translation>Settings</translation>
    </message>
    <message>
        <location filename="../../app/commands.cpp" line="+39"/>
        <source>Настройки программы</source>
        <translation>Program Settings</translation>
    </message>
    <message>
        <location line="-59"/>
        <source>Начать редактирование</source>
        <translation>Start Editing</translation>
    </message>
    <message>
        <location filename="../../widgets/hyperlink_label.cpp" line="+37"/>
        <source>Не удалось выполнить команду
Код ошибки: %1.</source>
        <translation>The command could not be run
Error code: %1.</translation>
    </message>
    <message>
        <location filename="../../messages/window_messages.h" line="+2"/>
        <source>Не удалось напечатать кроссворд.</source>
        <translation>The crossword could not be printed.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Не удалось создать PDF-файл.</source>
        <translation>The PDF file could not be made.</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>Нельзя вводить одно количество чисел нулевым,
                       а другое ненулевым.</source>
        <translation>One count of numbers cannot be zero
while the other is not.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Нет</source>
        <translation>No</translation>
    </message>
    <message>
        <location filename="../../app/commands.cpp" line="-64"/>
        <source>Новый</source>
        <translation>New</translation>
    </message>
    <message>
        <location line="+156"/>
        <location filename="../../dialogs/about_dlg.cpp" line="-27"/>
        <source>О программе</source>
        <translation>About Celvo</translation>
    </message>
    <message>
        <location line="-15"/>
        <source>Обычный размер</source>
        <translation>Normal Size</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Окно на русском языке</source>
        <translation>The window in Russian</translation>
    </message>
    <message>
        <location line="-51"/>
        <source>Оставлять числа на краях окна при прокрутке</source>
        <translation>Keep the numbers at the window&apos;s edges while scrolling</translation>
    </message>
    <message>
        <location filename="../../dialogs/search_progress_dlg.cpp" line="+10"/>
        <source>Остановить</source>
        <translation>Stop</translation>
    </message>
    <message>
        <location filename="../../app/commands.cpp" line="-90"/>
        <source>От&amp;менить	Ctrl+Z</source>
        <translation>&amp;Undo	Ctrl+Z</translation>
    </message>
    <message>
        <location line="-50"/>
        <location filename="../app_strings.h" line="+9"/>
        <source>Открыть</source>
        <translation>Open</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Открыть существующий документ</source>
        <translation>Open an existing document</translation>
    </message>
    <message>
        <location line="-12"/>
        <source>Открыть этот документ</source>
        <translation>Open this document</translation>
    </message>
    <message>
        <location filename="../../messages/window_messages.h" line="+1"/>
        <location filename="../../widgets/dialog_buttons.cpp" line="+27"/>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../../app/commands.cpp" line="+65"/>
        <source>Отменить</source>
        <translation>Undo</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Отменить последнее действие</source>
        <translation>Undo the last action</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Очистить всё поле кроссворда</source>
        <translation>Clear the whole grid of the crossword</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Очистить кроссворд</source>
        <translation>Clear Crossword</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Панель &amp;инструментов</source>
        <translation>&amp;Toolbar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Панель инструментов</source>
        <translation>Toolbar</translation>
    </message>
    <message>
        <location filename="../../dialogs/crossword_params_dlg.cpp" line="+2"/>
        <source>Параметры кроссворда</source>
        <translation>Crossword Parameters</translation>
    </message>
    <message>
        <location filename="../../app/commands.cpp" line="-64"/>
        <source>Перейти в режим редактирования кроссворда</source>
        <translation>Switch to editing the crossword</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Перейти в режим решения кроссворда</source>
        <translation>Switch to solving the crossword</translation>
    </message>
    <message>
        <location line="-38"/>
        <source>Печать</source>
        <translation>Print</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Пов&amp;торить	Ctrl+Shift+Z</source>
        <translation>&amp;Redo	Ctrl+Shift+Z</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Повторить</source>
        <translation>Redo</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Повторить отменённое действие</source>
        <translation>Redo the action undone</translation>
    </message>
    <message>
        <location line="-22"/>
        <source>Повторно открыть файл</source>
        <translation>Recent File</translation>
    </message>
    <message>
        <location line="+89"/>
        <source>Показать или спрятать панель инструментов</source>
        <translation>Show or hide the toolbar</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Показать или спрятать строку состояния</source>
        <translation>Show or hide the status bar</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Показать информацию о программе, ее версии и авторах</source>
        <translation>Show the program&apos;s information, version and authors</translation>
    </message>
    <message>
        <location line="-15"/>
        <source>Показать клетки в обычном размере</source>
        <translation>Show the cells at their normal size</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>Показать клетки крупнее</source>
        <translation>Show the cells larger</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Показать клетки мельче</source>
        <translation>Show the cells smaller</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>Полоса &amp;статуса</source>
        <translation>Status &amp;Bar</translation>
    </message>
    <message>
        <location filename="../../dialogs/solution_dlg.cpp" line="-5"/>
        <source>Получено очередное решение.</source>
        <translation>Another solution was found.</translation>
    </message>
    <message>
        <location filename="../../app/commands.cpp" line="+23"/>
        <location filename="../../app/help_window.cpp" line="-20"/>
        <source>Помощь</source>
        <translation>Help</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Помощь по программе</source>
        <translation>Help on the program</translation>
    </message>
    <message>
        <location filename="../../dialogs/about_dlg.cpp" line="+3"/>
        <source>Программа: Celvo</source>
        <translation>Program: Celvo</translation>
    </message>
    <message>
        <location filename="../../app/commands.cpp" line="-80"/>
        <source>Просчитать числа</source>
        <translation>Calculate Numbers</translation>
    </message>
    <message>
        <location filename="../../dialogs/search_progress_dlg.cpp" line="-7"/>
        <source>Прошло времени:</source>
        <translation>Time elapsed:</translation>
    </message>
    <message>
        <location filename="../../dialogs/crossword_params_dlg.cpp" line="-4"/>
        <source>Размеры кроссворда</source>
        <translation>Crossword size</translation>
    </message>
    <message>
        <location filename="../../dialogs/about_dlg.cpp" line="+2"/>
        <source>Разработчики проекта Celvo, 2026</source>
        <translation>The Celvo developers, 2026</translation>
    </message>
    <message>
        <location filename="../../app/commands.cpp" line="-1"/>
        <source>Рассчитать числа по рисунку</source>
        <translation>Calculate the numbers from the picture</translation>
    </message>
    <message>
        <location filename="../../dialogs/search_progress_dlg.cpp" line="-5"/>
        <location filename="../../dialogs/solution_dlg.cpp" line="-2"/>
        <source>Решение</source>
        <translation>Solution</translation>
    </message>
    <message>
        <location filename="../../app/commands.cpp" line="+17"/>
        <source>Решить кроссворд</source>
        <translation>Solve Crossword</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Решить кроссворд программно</source>
        <translation>Solve the crossword by the program</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings_dlg.cpp" line="+9"/>
        <source>Рисовать линиями, а не прямоугольниками</source>
        <translation>Draw lines, not rectangles</translation>
    </message>
    <message>
        <location filename="../../dialogs/picture_import_dlg.cpp" line="-92"/>
        <source>Рисунок: %1 × %2 точек, цветов: %3.
Фон: %4.</source>
        <translation>Picture: %1 × %2 pixels, colours: %3.
Background: %4.</translation>
    </message>
    <message>
        <location filename="../../app/commands.cpp" line="+108"/>
        <source>Русский</source>
        <translation>Русский</translation>
    </message>
    <message>
        <location filename="../app_strings.h" line="+5"/>
        <source>СКРЛ</source>
        <translation>SCRL</translation>
    </message>
    <message>
        <location filename="../../dialogs/about_dlg.cpp" line="+2"/>
        <source>Свободная программа для цветных японских кроссвордов</source>
        <translation>A free program for colour nonograms</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Лицензия: GNU GPL версии 3 или более поздней</source>
        <translation>Licence: GNU GPL version 3 or later</translation>
    </message>
    <message>
        <location filename="../../app/commands.cpp" line="-196"/>
        <source>Созд&amp;ать	Ctrl+N</source>
        <translation>&amp;New	Ctrl+N</translation>
    </message>
    <message>
        <location filename="../../dialogs/crossword_params_dlg.cpp" line="-18"/>
        <source>Создание кроссворда</source>
        <translation>New Crossword</translation>
    </message>
    <message>
        <location filename="../../app/commands.cpp" line="+25"/>
        <source>Создать BMP-файл по кроссворду</source>
        <translation>Make a BMP file from the crossword</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>Создать кроссворд по BMP-файлу</source>
        <translation>Make a crossword from a BMP file</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Создать кроссворд по любому рисунку: PNG, JPEG, GIF, BMP и другим</source>
        <translation>Make a crossword from any picture: PNG, JPEG, GIF, BMP and others</translation>
    </message>
    <message>
        <location line="-19"/>
        <source>Создать новый документ</source>
        <translation>Create a new document</translation>
    </message>
    <message>
        <location line="+8"/>
        <location filename="../../dialogs/solution_dlg.cpp" line="+8"/>
        <location filename="../../widgets/dialog_buttons.cpp" line="+4"/>
        <source>Сохранить</source>
        <translation>Save</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Сохранить &amp;как...</source>
        <translation>Save &amp;As...</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../app_strings.h" line="-4"/>
        <source>Сохранить как</source>
        <translation>Save As</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Сохранить кроссворд для печати в PDF-файл</source>
        <translation>Save the crossword for printing in a PDF file</translation>
    </message>
    <message>
        <location line="-25"/>
        <source>Сохранить текущий документ</source>
        <translation>Save the current document</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Сохранить текущий документ под новым именем</source>
        <translation>Save the current document under a new name</translation>
    </message>
    <message>
        <location filename="../../dialogs/solution_dlg.cpp" line="+1"/>
        <source>Стоп</source>
        <translation>Stop</translation>
    </message>
    <message>
        <location filename="../../view/celvo_view.cpp" line="+471"/>
        <source>Строка %1, столбец %2</source>
        <translation>Row %1, column %2</translation>
    </message>
    <message>
        <location filename="../../app/commands.cpp" line="+120"/>
        <source>Строка состояния</source>
        <translation>Status Bar</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings_dlg.cpp" line="-5"/>
        <source>Толстая линия</source>
        <translation>Thick line</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Тонкая линия</source>
        <translation>Thin line</translation>
    </message>
    <message>
        <location filename="../../commands/bmp_commands.cpp" line="+17"/>
        <source>Точечные рисунки (*.bmp)</source>
        <translation>Bitmap pictures (*.bmp)</translation>
    </message>
    <message>
        <location filename="../../doc/puzzle_file_texts.cpp" line="-16"/>
        <source>Файл «%1» в формате «%2».
%3

Сохранить в формате «%2»?
«Нет» — сохранить как кроссворд Celvo (.nmg)%4.</source>
        <translation>The file “%1” is in the format “%2”.
%3

Save in the format “%2”?
“No” saves it as a Celvo crossword (.nmg)%4.</translation>
    </message>
    <message>
        <location filename="../../commands/print_commands.cpp" line="+22"/>
        <source>Файлы PDF (*.pdf)</source>
        <translation>PDF files (*.pdf)</translation>
    </message>
    <message>
        <location filename="../app_strings.h" line="-4"/>
        <source>Файлы кроссвордов (*.nmg)</source>
        <translation>Crossword files (*.nmg)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>ЦИФ</source>
        <translation>NUM</translation>
    </message>
    <message>
        <location filename="../../app/commands.cpp" line="+29"/>
        <source>Цвет фона</source>
        <translation>Background colour</translation>
    </message>
    <message>
        <location filename="../../dialogs/palette_dlg.cpp" line="+8"/>
        <source>Цвет фона:</source>
        <translation>Background colour:</translation>
    </message>
    <message>
        <location filename="../../app/commands.cpp" line="+2"/>
        <source>Цвет №1</source>
        <translation>Colour 1</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Цвет №10</source>
        <translation>Colour 10</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Цвет №11</source>
        <translation>Colour 11</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Цвет №12</source>
        <translation>Colour 12</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Цвет №13</source>
        <translation>Colour 13</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Цвет №14</source>
        <translation>Colour 14</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Цвет №15</source>
        <translation>Colour 15</translation>
    </message>
    <message>
        <location line="-26"/>
        <source>Цвет №2</source>
        <translation>Colour 2</translation>
    </message>
    <message>
        <location line="-52"/>
        <source>Проверить р&amp;ешение</source>
        <translation>Check s&amp;olution</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Найти ошибки среди закрашенных и зачёркнутых клеток</source>
        <translation>Find the mistakes among the painted and crossed cells</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Проверить решение</source>
        <translation>Check solution</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Сдел&amp;ать однозначным</source>
        <translation>Make &amp;unique</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Менять рисунок, пока решение кроссворда не станет единственным</source>
        <translation>Change the picture until the crossword has one solution</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Сделать однозначным</source>
        <translation>Make unique</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Цвет №3</source>
        <translation>Colour 3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Цвет №4</source>
        <translation>Colour 4</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Цвет №5</source>
        <translation>Colour 5</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Цвет №6</source>
        <translation>Colour 6</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Цвет №7</source>
        <translation>Colour 7</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Цвет №8</source>
        <translation>Colour 8</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Цвет №9</source>
        <translation>Colour 9</translation>
    </message>
    <message>
        <location filename="../../dialogs/solution_dlg.cpp" line="-6"/>
        <source>Что с ним делать?</source>
        <translation>What shall be done with it?</translation>
    </message>
    <message>
        <location filename="../../app/commands.cpp" line="-153"/>
        <source>Экспорт в BMP-файл</source>
        <translation>Export to a BMP file</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Экспорт в P&amp;DF...</source>
        <translation>Export to P&amp;DF...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Экспорт в PDF</source>
        <translation>Export to PDF</translation>
    </message>
    <message>
        <location line="+115"/>
        <source>Язык</source>
        <translation>Language</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Язык окна</source>
        <translation>The window&apos;s language</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Язык окна по настройкам системы</source>
        <translation>The window&apos;s language as the system has it</translation>
    </message>
    <message>
        <location filename="../../app/app_language.cpp" line="+22"/>
        <source>Язык окна сменится при следующем запуске программы.
The window&apos;s language changes at the next start.</source>
        <translation>The window&apos;s language changes at the next start.
Язык окна сменится при следующем запуске программы.</translation>
    </message>
    <message>
        <location filename="../../dialogs/picture_import_dlg.cpp" line="-20"/>
        <source>больше 16</source>
        <translation>more than 16</translation>
    </message>
    <message>
        <location filename="../../view/celvo_view.cpp" line="+147"/>
        <source>ввод чисел</source>
        <translation>typing numbers</translation>
    </message>
    <message>
        <location line="-133"/>
        <source>зачёркивание чисел</source>
        <translation>crossing out numbers</translation>
    </message>
    <message>
        <location filename="../../doc/celvo_doc.cpp" line="+228"/>
        <location filename="../../doc/doc_history.cpp" line="+62"/>
        <location filename="../../view/main_frame.cpp" line="+50"/>
        <source>изменение</source>
        <translation>change</translation>
    </message>
    <message>
        <location filename="../../view/celvo_view.cpp" line="+3"/>
        <source>крестики</source>
        <translation>crosses</translation>
    </message>
    <message>
        <location filename="../../dialogs/crossword_params_dlg.cpp" line="+14"/>
        <source>по вертикали:</source>
        <translation>vertically:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>по горизонтали:</source>
        <translation>horizontally:</translation>
    </message>
    <message>
        <location filename="../../dialogs/picture_import_dlg.cpp" line="+24"/>
        <source>прозрачные точки</source>
        <translation>transparent pixels</translation>
    </message>
    <message>
        <location filename="../../view/celvo_view.cpp" line="-1"/>
        <source>рисование</source>
        <translation>drawing</translation>
    </message>
    <message>
        <location filename="../../dialogs/picture_import_dlg.cpp" line="+1"/>
        <source>самый частый цвет края</source>
        <translation>the most frequent colour of the edge</translation>
    </message>
    <message>
        <location filename="../../view/celvo_view.cpp" line="+1"/>
        <source>стирание</source>
        <translation>erasing</translation>
    </message>
    <message>
        <location filename="../../commands/author_commands.cpp" line="+104"/>
        <location filename="../../dialogs/check_result_dlg.cpp" line="+16"/>
        <source>Проверка кроссворда</source>
        <translation>Check Crossword</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Идёт проверка кроссворда...</source>
        <translation>Checking the crossword...</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Проверка кроссворда остановлена, итога нет.</source>
        <translation>The check of the crossword was stopped: no result.</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Поиск исправлений</source>
        <translation>Looking for Fixes</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Идёт поиск исправлений...</source>
        <translation>Looking for fixes...</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Поиск исправлений остановлен, изменений нет.</source>
        <translation>The search for fixes was stopped: nothing was changed.</translation>
    </message>
    <message>
        <location filename="../../dialogs/check_result_dlg.cpp" line="+6"/>
        <source>Показать различия</source>
        <translation>Show Differences</translation>
    </message>
    <message>
        <location filename="../../app/commands.cpp" line="-91"/>
        <location filename="../../dialogs/check_result_dlg.cpp" line="+7"/>
        <location filename="../../dialogs/fix_list_dlg.cpp" line="+16"/>
        <source>Предложить исправления</source>
        <translation>Suggest Fixes</translation>
    </message>
    <message>
        <location filename="../../dialogs/fix_list_dlg.cpp" line="+9"/>
        <source>Применить</source>
        <translation>Apply</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>фон</source>
        <translation>background</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>цвет %1</source>
        <translation>colour %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Строка %1, столбец %2: %3</source>
        <translation>Row %1, column %2: %3</translation>
    </message>
    <message>
        <location filename="../../app/commands.cpp" line="-15"/>
        <source>Решить &amp;логикой строк	Shift+F5</source>
        <translation>Solve by Line Lo&amp;gic	Shift+F5</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Решить кроссворд полной логикой строк</source>
        <translation>Solve the crossword by complete line logic</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Решить логикой строк</source>
        <translation>Solve by Line Logic</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>По&amp;дсказка	Ctrl+H</source>
        <translation>&amp;Hint	Ctrl+H</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Решить одну строку или столбец, где логика находит больше всего клеток</source>
        <translation>Solve the one row or column where line logic finds most cells</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Подсказка</source>
        <translation>Hint</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Провери&amp;ть кроссворд...	F6</source>
        <translation>Chec&amp;k Crossword...	F6</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Проверить единственность решения и сложность кроссворда</source>
        <translation>Check whether the solution is unique and how hard the crossword is</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Проверить кроссворд</source>
        <translation>Check Crossword</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Предложить и&amp;справления</source>
        <translation>Suggest Fi&amp;xes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Найти изменения одной клетки, после которых решение единственное</source>
        <translation>Find single-cell changes after which the solution is unique</translation>
    </message>
    <message>
        <location filename="../../commands/author_commands.cpp" line="+23"/>
        <source>исправление</source>
        <translation>fix</translation>
    </message>
    <message>
        <location filename="../../app/help.cpp" line="+46"/>
        <source>Файл помощи не найден. Переустановите программу.</source>
        <translation>The help file was not found. Reinstall the program.</translation>
    </message>
    <message>
        <location filename="../../commands/player_commands.cpp" line="+40"/>
        <source>Проверка решения</source>
        <translation>Checking the solution</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Идёт проверка решения...</source>
        <translation>Checking the solution...</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Проверка решения остановлена, итога нет.</source>
        <translation>The check of the solution was stopped: no result.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Однозначный рисунок</source>
        <translation>Making the picture unique</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Идёт поиск изменений рисунка...</source>
        <translation>Looking for changes of the picture...</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Поиск изменений остановлен, рисунок не изменён.</source>
        <translation>The search for changes was stopped: the picture is unchanged.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Применить эти изменения к рисунку?</source>
        <translation>Apply these changes to the picture?</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>сделать однозначным</source>
        <translation>make unique</translation>
    </message>
    <message>
        <location filename="../../view/solving_timer.cpp" line="+97"/>
        <source>Время: %1</source>
        <translation>Time: %1</translation>
    </message>
</context>
</TS>
