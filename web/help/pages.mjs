// The page's help, in the order its list shows it. A page is either the
// page's own (a file in this folder), or derived at build time from one of
// the desktop's help pages (desktop/resources/help/): its sections (by
// their <h2> headings), with a new title where it stands apart, and with
// the desktop's words for its menus replaced by the page's (sections are
// named by the desktop's headings; replacements apply to what was chosen).
//
// The build fails when a section or a replaced text is no longer in the
// desktop's page, and when a section of a desktop page used here is placed
// nowhere and dropped by no entry, so a change there is seen here.

export const helpPageList = [
  { file: 'start.html' },
  { file: 'editor.html' },
  { file: 'running.html' },
  { file: 'debugger.html' },
  { file: 'datasets.html' },
  { file: 'cases.html' },
  { file: 'assignments.html' },
  { file: 'storage.html' },
  { file: 'keys.html' },
  {
    file: 'machine.html',
    from: 'machine.html',
    sections: ['Words and memory', 'Registers', 'Halts and their reports', 'Limits'],
    replace: [
      ['<td>RDI answered with Cancel</td>', '<td>RDI answered with Cancel in the console</td>'],
    ],
    append: '<p>What each operation does: <a href="operations.html">operations</a>.</p>',
  },
  {
    file: 'operations.html',
    from: 'machine.html',
    title: 'Operations',
    intro: '<p>The operations of the <a href="machine.html">TELK computer</a>, with programs that show them at work.</p>',
    sections: ['Instructions', 'Sums that do not fit', 'Products and quotients', 'Jumps and loops'],
  },
  {
    file: 'machinecode.html',
    from: 'machinecode.html',
    replace: [
      [
        '<p>New document: <b>File &gt; New Program &gt; Machine Code</b>. Its menu bar has <b>Run</b>,\n'
          + '<b>Load</b> and <b>Options</b>. <b>Load</b> places the words in memory and shows the load report and\n'
          + 'the memory; <b>Run</b> loads and runs.</p>',
        '<p>New document: <b>New…</b> &gt; <b>Machine Code</b>. <b>Load</b> places the words in memory and\n'
          + 'shows the load report in the console and the memory in the debugger panel; <b>Run</b> loads and\n'
          + 'runs (<a href="running.html">running</a>).</p>',
      ],
    ],
  },
  {
    file: 'assembly.html',
    from: 'assembly.html',
    sections: ['The columns', 'Directives'],
    append: '<p>When a line is wrong, the listing says which field: <a href="errors.html">error letters</a>.</p>',
  },
  {
    file: 'errors.html',
    from: 'assembly.html',
    title: 'Error letters',
    intro: '<p>The letters the listing of an <a href="assembly.html">assembly</a> puts before a wrong line. '
      + 'In the editor, the same fault is underlined as you type (<a href="editor.html#marks">live marks</a>).</p>',
    replace: [['<h2><a name="errors"></a>Error letters</h2>', '<h2><a name="errors"></a>Each letter, wrong and right</h2>']],
    sections: ['Error letters', 'The end of the listing'],
  },
  {
    file: 'cli.html',
    from: 'cli.html',
    replace: [['<p>Exit status 2 means', '<p>The exit status 2 means']],
  },
];
