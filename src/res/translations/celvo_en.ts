<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>Celvo</name>
    <message>
        <source> (Редактор)</source>
        <translation> (Editor)</translation>
    </message>
    <message>
        <source> (без: %1)</source>
        <translation> (without: %1)</translation>
    </message>
    <message>
        <source>%lld мин</source>
        <translation>%lld min</translation>
    </message>
    <message>
        <source>&amp;Вид</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>&amp;Высота:</source>
        <translation>&amp;Height:</translation>
    </message>
    <message>
        <source>&amp;Закончить редактирование</source>
        <translation>&amp;Finish Editing</translation>
    </message>
    <message>
        <source>&amp;Закреплять числа</source>
        <translation>&amp;Pin Clues</translation>
    </message>
    <message>
        <source>&amp;Изменить размеры...</source>
        <translation>Change &amp;Size...</translation>
    </message>
    <message>
        <source>&amp;Импорт...</source>
        <translation>&amp;Import...</translation>
    </message>
    <message>
        <source>&amp;Как в системе</source>
        <translation>As the &amp;System</translation>
    </message>
    <message>
        <source>&amp;Крупнее	Ctrl++</source>
        <translation>Zoom &amp;In	Ctrl++</translation>
    </message>
    <message>
        <source>&amp;Мельче	Ctrl+-</source>
        <translation>Zoom &amp;Out	Ctrl+-</translation>
    </message>
    <message>
        <source>&amp;Настройки...</source>
        <translation>S&amp;ettings...</translation>
    </message>
    <message>
        <source>&amp;Начать редактирование</source>
        <translation>&amp;Start Editing</translation>
    </message>
    <message>
        <source>&amp;О программе...</source>
        <translation>&amp;About Celvo...</translation>
    </message>
    <message>
        <source>&amp;Обычный размер	Ctrl+0</source>
        <translation>&amp;Normal Size	Ctrl+0</translation>
    </message>
    <message>
        <source>&amp;Открыть...	Ctrl+O</source>
        <translation>&amp;Open...	Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Очистить кроссворд	Ctrl+Del</source>
        <translation>C&amp;lear Crossword	Ctrl+Del</translation>
    </message>
    <message>
        <source>&amp;Печать...	Ctrl+P</source>
        <translation>&amp;Print...	Ctrl+P</translation>
    </message>
    <message>
        <source>&amp;Помощь	F1</source>
        <translation>&amp;Help	F1</translation>
    </message>
    <message>
        <source>&amp;Правка</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Рассчитать числа</source>
        <translation>&amp;Calculate Numbers</translation>
    </message>
    <message>
        <source>&amp;Решить кроссворд	F5</source>
        <translation>S&amp;olve Crossword	F5</translation>
    </message>
    <message>
        <source>&amp;Русский</source>
        <translation>&amp;Русский</translation>
    </message>
    <message>
        <source>&amp;Сохранить	Ctrl+S</source>
        <translation>&amp;Save	Ctrl+S</translation>
    </message>
    <message>
        <source>&amp;Файл</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Цветов вместе с фоном:</source>
        <translation>&amp;Colours with the background:</translation>
    </message>
    <message>
        <source>&amp;Ширина:</source>
        <translation>&amp;Width:</translation>
    </message>
    <message>
        <source>&amp;Экспорт...</source>
        <translation>&amp;Export...</translation>
    </message>
    <message>
        <source>&amp;Язык</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <source>Безымянный</source>
        <translation>Untitled</translation>
    </message>
    <message>
        <source>Больше кроссворд не изменяется.
Введите дополнительные данные.</source>
        <translation>The crossword changes no further.
Enter more data.</translation>
    </message>
    <message>
        <source>В кроссворде отсутствуют числа. Рассчитать их?</source>
        <translation>The crossword has no numbers. Calculate them?</translation>
    </message>
    <message>
        <source>В этом формате кроссворд сохранится целиком.</source>
        <translation>This format keeps the whole crossword.</translation>
    </message>
    <message>
        <source>В этом формате не сохранятся: %1.</source>
        <translation>This format does not keep: %1.</translation>
    </message>
    <message>
        <source>В&amp;ыход</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>ВР</source>
        <translation>CAP</translation>
    </message>
    <message>
        <source>Введите целое число от %1 до %2.</source>
        <translation>Enter a whole number from %1 to %2.</translation>
    </message>
    <message>
        <source>Версия 2.0</source>
        <translation>Version 2.0</translation>
    </message>
    <message>
        <source>Все поддерживаемые (</source>
        <translation>All supported (</translation>
    </message>
    <message>
        <source>Все решения найдены!</source>
        <translation>All solutions found!</translation>
    </message>
    <message>
        <source>Все файлы (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>Вы уверены, что хотите очистить кроссворд?</source>
        <translation>Are you sure you want to clear the crossword?</translation>
    </message>
    <message>
        <source>Выход из программы</source>
        <translation>Quit the program</translation>
    </message>
    <message>
        <source>Головоломки .nin</source>
        <translation>.nin puzzles</translation>
    </message>
    <message>
        <source>Головоломки .non</source>
        <translation>.non puzzles</translation>
    </message>
    <message>
        <source>Головоломки Olšák .g</source>
        <translation>Olšák .g puzzles</translation>
    </message>
    <message>
        <source>Головоломки webpbn XML</source>
        <translation>webpbn XML puzzles</translation>
    </message>
    <message>
        <source>Готов</source>
        <translation>Ready</translation>
    </message>
    <message>
        <source>Да</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Далее</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Домашняя страница:</source>
        <translation>Home page:</translation>
    </message>
    <message>
        <source>Дополнительные настройки программы</source>
        <translation>More settings of the program</translation>
    </message>
    <message>
        <source>Единственное решение найдено</source>
        <translation>The only solution found</translation>
    </message>
    <message>
        <source>Единственное решение найдено!</source>
        <translation>The only solution found!</translation>
    </message>
    <message>
        <source>Завершить работу</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Закончить редактирование</source>
        <translation>Finish Editing</translation>
    </message>
    <message>
        <source>Закрашивать сразу</source>
        <translation>Paint at once</translation>
    </message>
    <message>
        <source>Закреплять числа</source>
        <translation>Pin Clues</translation>
    </message>
    <message>
        <source>Зачёркивание чисел</source>
        <translation>Crossing out numbers</translation>
    </message>
    <message>
        <source>Идёт поиск решений кроссворда...</source>
        <translation>Searching for the crossword&apos;s solutions...</translation>
    </message>
    <message>
        <source>Изменить набор цветов кроссворда</source>
        <translation>Change the colours of the crossword</translation>
    </message>
    <message>
        <source>Изменить размеры</source>
        <translation>Change Size</translation>
    </message>
    <message>
        <source>Изменить размеры кроссворда</source>
        <translation>Change the size of the crossword</translation>
    </message>
    <message>
        <source>Изображения (%1);;</source>
        <translation>Pictures (%1);;</translation>
    </message>
    <message>
        <source>Импорт BMP-файла</source>
        <translation>Import a BMP file</translation>
    </message>
    <message>
        <source>Импорт изо&amp;бражения...</source>
        <translation>Import a Pi&amp;cture...</translation>
    </message>
    <message>
        <source>Импорт изображения</source>
        <translation>Import a Picture</translation>
    </message>
    <message>
        <source>Как в системе</source>
        <translation>As the System</translation>
    </message>
    <message>
        <source>Количество цветов:</source>
        <translation>Number of colours:</translation>
    </message>
    <message>
        <source>Количество чисел</source>
        <translation>Numbers per line</translation>
    </message>
    <message>
        <source>Файл «%1» изменён другой программой. Сохранить поверх его изменений?</source>
        <translation>The file “%1” was changed by another program. Save over its changes?</translation>
    </message>
    <message>
        <source>Кроссворд «%1» изменён. Сохранить изменения?</source>
        <translation>The crossword “%1” has changed. Save the changes?</translation>
    </message>
    <message>
        <source>Кроссворд нельзя сохранить в формате файла «%1»: %2.

Сохранить его как кроссворд Celvo (.nmg)%3?</source>
        <translation>The crossword cannot be saved in the format of the file “%1”: %2.

Save it as a Celvo crossword (.nmg)%3?</translation>
    </message>
    <message>
        <source>Кроссворд решён!</source>
        <translation>The crossword is solved!</translation>
    </message>
    <message>
        <source>Кроссворд: %1 × %2 клеток, цветов: %3.</source>
        <translation>Crossword: %1 × %2 cells, colours: %3.</translation>
    </message>
    <message>
        <source>Кроссворды Celvo</source>
        <translation>Celvo crosswords</translation>
    </message>
    <message>
        <source>Крупнее</source>
        <translation>Zoom In</translation>
    </message>
    <message>
        <source>Мельче</source>
        <translation>Zoom Out</translation>
    </message>
    <message>
        <source>Менять размер окна при открытии файла</source>
        <translation>Resize the window when a file is opened</translation>
    </message>
    <message>
        <source>Найти &amp;все решения	Ctrl+F5</source>
        <translation>Find &amp;All Solutions	Ctrl+F5</translation>
    </message>
    <message>
        <source>Найти все решения</source>
        <translation>Find All Solutions</translation>
    </message>
    <message>
        <source>Найти все решения кроссворда</source>
        <translation>Find all solutions of the crossword</translation>
    </message>
    <message>
        <source>Напечатать кроссворд: числа и пустое поле</source>
        <translation>Print the crossword: the numbers and an empty grid</translation>
    </message>
    <message>
        <source>Напечатать решение на второй странице?</source>
        <translation>Print the solution on a second page?</translation>
    </message>
    <message>
        <source>Настроить &amp;палитру...</source>
        <translation>&amp;Palette...</translation>
    </message>
    <message>
        <source>Настроить палитру</source>
        <translation>Palette</translation>
    </message>
    <message>
        <source>Настройка палитры</source>
        <translation>Palette</translation>
    </message>
    <message>
        <source>Настройки</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Настройки программы</source>
        <translation>Program Settings</translation>
    </message>
    <message>
        <source>Начать редактирование</source>
        <translation>Start Editing</translation>
    </message>
    <message>
        <source>Не удалось выполнить команду
Код ошибки: %d.</source>
        <translation>The command could not be run
Error code: %d.</translation>
    </message>
    <message>
        <source>Не удалось напечатать кроссворд.</source>
        <translation>The crossword could not be printed.</translation>
    </message>
    <message>
        <source>Не удалось создать PDF-файл.</source>
        <translation>The PDF file could not be made.</translation>
    </message>
    <message>
        <source>Неверный формат файла</source>
        <translation>Wrong file format</translation>
    </message>
    <message>
        <source>Неверный формат файла!</source>
        <translation>Wrong file format!</translation>
    </message>
    <message>
        <source>Нельзя вводить одно количество чисел нулевым,
                       а другое ненулевым.</source>
        <translation>One count of numbers cannot be zero
while the other is not.</translation>
    </message>
    <message>
        <source>Неподходящий файл!
В изображении должна быть одна плоскость.</source>
        <translation>Unsuitable file!
The picture must have one plane.</translation>
    </message>
    <message>
        <source>Неподходящий файл!
Должно быть 16 цветов.</source>
        <translation>Unsuitable file!
There must be 16 colours.</translation>
    </message>
    <message>
        <source>Неподходящий файл!
Изображение сжато.</source>
        <translation>Unsuitable file!
The picture is compressed.</translation>
    </message>
    <message>
        <source>Неподходящий файл!
Ширина и высота изображения должны быть от 1 до 255 точек.</source>
        <translation>Unsuitable file!
The picture&apos;s width and height must be 1 to 255 pixels.</translation>
    </message>
    <message>
        <source>Нет</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Новый</source>
        <translation>New</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>About Celvo</translation>
    </message>
    <message>
        <source>Обычный размер</source>
        <translation>Normal Size</translation>
    </message>
    <message>
        <source>Окно на русском языке</source>
        <translation>The window in Russian</translation>
    </message>
    <message>
        <source>Оставлять числа на краях окна при прокрутке</source>
        <translation>Keep the numbers at the window&apos;s edges while scrolling</translation>
    </message>
    <message>
        <source>Остановить</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>От&amp;менить	Ctrl+Z</source>
        <translation>&amp;Undo	Ctrl+Z</translation>
    </message>
    <message>
        <source>Открыть</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Открыть существующий документ</source>
        <translation>Open an existing document</translation>
    </message>
    <message>
        <source>Открыть этот документ</source>
        <translation>Open this document</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Отменить</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Отменить последнее действие</source>
        <translation>Undo the last action</translation>
    </message>
    <message>
        <source>Очистить всё поле кроссворда</source>
        <translation>Clear the whole grid of the crossword</translation>
    </message>
    <message>
        <source>Очистить кроссворд</source>
        <translation>Clear Crossword</translation>
    </message>
    <message>
        <source>Панель &amp;инструментов</source>
        <translation>&amp;Toolbar</translation>
    </message>
    <message>
        <source>Панель инструментов</source>
        <translation>Toolbar</translation>
    </message>
    <message>
        <source>Параметры кроссворда</source>
        <translation>Crossword Parameters</translation>
    </message>
    <message>
        <source>Перейти в режим редактирования кроссворда</source>
        <translation>Switch to editing the crossword</translation>
    </message>
    <message>
        <source>Перейти в режим решения кроссворда</source>
        <translation>Switch to solving the crossword</translation>
    </message>
    <message>
        <source>Печать</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Пов&amp;торить	Ctrl+Shift+Z</source>
        <translation>&amp;Redo	Ctrl+Shift+Z</translation>
    </message>
    <message>
        <source>Повторить</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Повторить отменённое действие</source>
        <translation>Redo the action undone</translation>
    </message>
    <message>
        <source>Повторно открыть файл</source>
        <translation>Recent File</translation>
    </message>
    <message>
        <source>Показать или спрятать панель инструментов</source>
        <translation>Show or hide the toolbar</translation>
    </message>
    <message>
        <source>Показать или спрятать строку состояния</source>
        <translation>Show or hide the status bar</translation>
    </message>
    <message>
        <source>Показать информацию о программе, ее версии и авторах</source>
        <translation>Show the program&apos;s information, version and authors</translation>
    </message>
    <message>
        <source>Показать клетки в обычном размере</source>
        <translation>Show the cells at their normal size</translation>
    </message>
    <message>
        <source>Показать клетки крупнее</source>
        <translation>Show the cells larger</translation>
    </message>
    <message>
        <source>Показать клетки мельче</source>
        <translation>Show the cells smaller</translation>
    </message>
    <message>
        <source>Полоса &amp;статуса</source>
        <translation>Status &amp;Bar</translation>
    </message>
    <message>
        <source>Получено очередное решение.</source>
        <translation>Another solution was found.</translation>
    </message>
    <message>
        <source>Помощь</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Помощь по программе</source>
        <translation>Help on the program</translation>
    </message>
    <message>
        <source>Программа: Celvo</source>
        <translation>Program: Celvo</translation>
    </message>
    <message>
        <source>Просчитать числа</source>
        <translation>Calculate Numbers</translation>
    </message>
    <message>
        <source>Прошло времени:</source>
        <translation>Time elapsed:</translation>
    </message>
    <message>
        <source>Размеры кроссворда</source>
        <translation>Crossword size</translation>
    </message>
    <message>
        <source>Разработчики проекта Celvo, 2026</source>
        <translation>The Celvo developers, 2026</translation>
    </message>
    <message>
        <source>Рассчитать числа по рисунку</source>
        <translation>Calculate the numbers from the picture</translation>
    </message>
    <message>
        <source>Решение</source>
        <translation>Solution</translation>
    </message>
    <message>
        <source>Решить кроссворд</source>
        <translation>Solve Crossword</translation>
    </message>
    <message>
        <source>Решить кроссворд программно</source>
        <translation>Solve the crossword by the program</translation>
    </message>
    <message>
        <source>Рисовать линиями, а не прямоугольниками</source>
        <translation>Draw lines, not rectangles</translation>
    </message>
    <message>
        <source>Рисунок: %1 × %2 точек, цветов: %3.
Фон: %4.</source>
        <translation>Picture: %1 × %2 pixels, colours: %3.
Background: %4.</translation>
    </message>
    <message>
        <source>Русский</source>
        <translation>Русский</translation>
    </message>
    <message>
        <source>СКРЛ</source>
        <translation>SCRL</translation>
    </message>
    <message>
        <source>Свободная программа для цветных японских кроссвордов</source>
        <translation>A free program for colour nonograms</translation>
    </message>
    <message>
        <source>Созд&amp;ать	Ctrl+N</source>
        <translation>&amp;New	Ctrl+N</translation>
    </message>
    <message>
        <source>Создание кроссворда</source>
        <translation>New Crossword</translation>
    </message>
    <message>
        <source>Создать BMP-файл по кроссворду</source>
        <translation>Make a BMP file from the crossword</translation>
    </message>
    <message>
        <source>Создать кроссворд по BMP-файлу</source>
        <translation>Make a crossword from a BMP file</translation>
    </message>
    <message>
        <source>Создать кроссворд по любому рисунку: PNG, JPEG, GIF, BMP и другим</source>
        <translation>Make a crossword from any picture: PNG, JPEG, GIF, BMP and others</translation>
    </message>
    <message>
        <source>Создать новый документ</source>
        <translation>Create a new document</translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Сохранить &amp;как...</source>
        <translation>Save &amp;As...</translation>
    </message>
    <message>
        <source>Сохранить как</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>Сохранить кроссворд для печати в PDF-файл</source>
        <translation>Save the crossword for printing in a PDF file</translation>
    </message>
    <message>
        <source>Сохранить текущий документ</source>
        <translation>Save the current document</translation>
    </message>
    <message>
        <source>Сохранить текущий документ под новым именем</source>
        <translation>Save the current document under a new name</translation>
    </message>
    <message>
        <source>Стоп</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Строка %1, столбец %2</source>
        <translation>Row %1, column %2</translation>
    </message>
    <message>
        <source>Строка состояния</source>
        <translation>Status Bar</translation>
    </message>
    <message>
        <source>Толстая линия</source>
        <translation>Thick line</translation>
    </message>
    <message>
        <source>Тонкая линия</source>
        <translation>Thin line</translation>
    </message>
    <message>
        <source>Точечные рисунки (*.bmp)</source>
        <translation>Bitmap pictures (*.bmp)</translation>
    </message>
    <message>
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
        <source>Файл «%1» записан без того, чего формат не хранит: %2.</source>
        <translation>The file “%1” was written without what its format does not keep: %2.</translation>
    </message>
    <message>
        <source>Файлы PDF (*.pdf)</source>
        <translation>PDF files (*.pdf)</translation>
    </message>
    <message>
        <source>Файлы кроссвордов (*.nmg)</source>
        <translation>Crossword files (*.nmg)</translation>
    </message>
    <message>
        <source>ЦИФ</source>
        <translation>NUM</translation>
    </message>
    <message>
        <source>Цвет фона</source>
        <translation>Background colour</translation>
    </message>
    <message>
        <source>Цвет фона:</source>
        <translation>Background colour:</translation>
    </message>
    <message>
        <source>Цвет №1</source>
        <translation>Colour 1</translation>
    </message>
    <message>
        <source>Цвет №10</source>
        <translation>Colour 10</translation>
    </message>
    <message>
        <source>Цвет №11</source>
        <translation>Colour 11</translation>
    </message>
    <message>
        <source>Цвет №12</source>
        <translation>Colour 12</translation>
    </message>
    <message>
        <source>Цвет №13</source>
        <translation>Colour 13</translation>
    </message>
    <message>
        <source>Цвет №14</source>
        <translation>Colour 14</translation>
    </message>
    <message>
        <source>Цвет №15</source>
        <translation>Colour 15</translation>
    </message>
    <message>
        <source>Цвет №2</source>
        <translation>Colour 2</translation>
    </message>
    <message>
        <source>Цвет №3</source>
        <translation>Colour 3</translation>
    </message>
    <message>
        <source>Цвет №4</source>
        <translation>Colour 4</translation>
    </message>
    <message>
        <source>Цвет №5</source>
        <translation>Colour 5</translation>
    </message>
    <message>
        <source>Цвет №6</source>
        <translation>Colour 6</translation>
    </message>
    <message>
        <source>Цвет №7</source>
        <translation>Colour 7</translation>
    </message>
    <message>
        <source>Цвет №8</source>
        <translation>Colour 8</translation>
    </message>
    <message>
        <source>Цвет №9</source>
        <translation>Colour 9</translation>
    </message>
    <message>
        <source>Что с ним делать?</source>
        <translation>What shall be done with it?</translation>
    </message>
    <message>
        <source>Экспорт в BMP-файл</source>
        <translation>Export to a BMP file</translation>
    </message>
    <message>
        <source>Экспорт в P&amp;DF...</source>
        <translation>Export to P&amp;DF...</translation>
    </message>
    <message>
        <source>Экспорт в PDF</source>
        <translation>Export to PDF</translation>
    </message>
    <message>
        <source>Этот кроссворд не имеет решений.</source>
        <translation>This crossword has no solution.</translation>
    </message>
    <message>
        <source>Язык</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Язык окна</source>
        <translation>The window&apos;s language</translation>
    </message>
    <message>
        <source>Язык окна по настройкам системы</source>
        <translation>The window&apos;s language as the system has it</translation>
    </message>
    <message>
        <source>Язык окна сменится при следующем запуске программы.
The window&apos;s language changes at the next start.</source>
        <translation>The window&apos;s language changes at the next start.
Язык окна сменится при следующем запуске программы.</translation>
    </message>
    <message>
        <source>больше 16</source>
        <translation>more than 16</translation>
    </message>
    <message>
        <source>ввод чисел</source>
        <translation>typing numbers</translation>
    </message>
    <message>
        <source>зачёркивание чисел</source>
        <translation>crossing out numbers</translation>
    </message>
    <message>
        <source>изменение</source>
        <translation>change</translation>
    </message>
    <message>
        <source>крестики</source>
        <translation>crosses</translation>
    </message>
    <message>
        <source>по вертикали:</source>
        <translation>vertically:</translation>
    </message>
    <message>
        <source>по горизонтали:</source>
        <translation>horizontally:</translation>
    </message>
    <message>
        <source>прозрачные точки</source>
        <translation>transparent pixels</translation>
    </message>
    <message>
        <source>рисование</source>
        <translation>drawing</translation>
    </message>
    <message>
        <source>самый частый цвет края</source>
        <translation>the most frequent colour of the edge</translation>
    </message>
    <message>
        <source>стирание</source>
        <translation>erasing</translation>
    </message>
    <message>
        <source>Проверка кроссворда</source>
        <translation>Check Crossword</translation>
    </message>
    <message>
        <source>Показать различия</source>
        <translation>Show Differences</translation>
    </message>
    <message>
        <source>Предложить исправления</source>
        <translation>Suggest Fixes</translation>
    </message>
    <message>
        <source>Применить</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>фон</source>
        <translation>background</translation>
    </message>
    <message>
        <source>цвет %1</source>
        <translation>colour %1</translation>
    </message>
    <message>
        <source>Строка %1, столбец %2: %3</source>
        <translation>Row %1, column %2: %3</translation>
    </message>
    <message>
        <source>Решить &amp;логикой строк	Shift+F5</source>
        <translation>Solve by Line Lo&amp;gic	Shift+F5</translation>
    </message>
    <message>
        <source>Решить кроссворд полной логикой строк</source>
        <translation>Solve the crossword by complete line logic</translation>
    </message>
    <message>
        <source>Решить логикой строк</source>
        <translation>Solve by Line Logic</translation>
    </message>
    <message>
        <source>По&amp;дсказка	Ctrl+H</source>
        <translation>&amp;Hint	Ctrl+H</translation>
    </message>
    <message>
        <source>Решить одну строку или столбец, где логика находит больше всего клеток</source>
        <translation>Solve the one row or column where line logic finds most cells</translation>
    </message>
    <message>
        <source>Подсказка</source>
        <translation>Hint</translation>
    </message>
    <message>
        <source>Провери&amp;ть кроссворд...	F6</source>
        <translation>Chec&amp;k Crossword...	F6</translation>
    </message>
    <message>
        <source>Проверить единственность решения и сложность кроссворда</source>
        <translation>Check whether the solution is unique and how hard the crossword is</translation>
    </message>
    <message>
        <source>Проверить кроссворд</source>
        <translation>Check Crossword</translation>
    </message>
    <message>
        <source>Предложить и&amp;справления</source>
        <translation>Suggest Fi&amp;xes</translation>
    </message>
    <message>
        <source>Найти изменения одной клетки, после которых решение единственное</source>
        <translation>Find single-cell changes after which the solution is unique</translation>
    </message>
    <message>
        <source>исправление</source>
        <translation>fix</translation>
    </message>
</context>
</TS>
